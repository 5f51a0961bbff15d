// One picture as batches of coloured triangles, ready for the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/texture.h"

namespace jolo {

struct Vertex {
  Vector position;                    // pixels
  std::array<std::uint8_t, 4> color;  // premultiplied; light that is added has no alpha
  Vector uv;

  bool operator==(const Vertex&) const = default;
};

struct Paint {
  Color color;
  float alpha = 1;
  BlendMode blendMode = BlendMode::Normal;
};

class DrawList {
 public:
  static constexpr int MIPMAP_LEVELS = 3;

  struct Batch {
    TexturePtr texture;  // null for plain colour
    int level = 0;       // how often the texture is halved
    std::vector<Vertex> vertices;
    std::vector<Rect> boxes;

    bool operator==(const Batch&) const = default;
  };

  // Starts a new picture. Whatever lies outside `clip` is left out.
  void reset(const Rect& clip);

  void addQuad(const Transform& toPixels, const Rect& box, const TexturePtr& texture, const Rect& uv,
               const Paint& paint);
  // A convex outline, clockwise, shaded from the paint's colour at its top to `bottom`. Slanted edges are smoothed.
  void addPolygon(const Transform& toPixels, std::span<const Vector> points, const Paint& paint, Color bottom);
  void addStroke(const Transform& toPixels, std::span<const Vector> points, float width, const Paint& paint);

  const Rect& clip() const { return clip_; }
  const std::vector<Batch>& batches() const { return batches_; }
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<Vertex>& batchFor(const TexturePtr& texture, int level, const Rect& box);

  Rect clip_;
  std::vector<Batch> batches_;
};

}  // namespace jolo
