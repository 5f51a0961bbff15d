// Makes images from files. A picture that cannot be loaded shows a placeholder of the right size.
#pragma once

#include <memory>
#include <string>

#include "engine/display/image.h"

namespace jolo {

class Images {
 public:
  explicit Images(Textures& textures) : textures_(textures) {}

  std::unique_ptr<Image> create(const std::string& file, Vector size) {
    TexturePtr texture = textures_.load(file);
    return std::make_unique<Image>(texture ? texture : textures_.load("images/dummy.png"), size);
  }

 private:
  Textures& textures_;
};

}  // namespace jolo
