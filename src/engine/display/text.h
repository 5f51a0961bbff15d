// Text in the system font.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/image.h"

namespace jolo {

enum class Align { Left, Center, Right };

struct TextStyle {
  float size = 20;  // content units
  bool bold = false;
  float width = 0;  // lines wrap at this width; 0 for no wrapping
  Align align = Align::Left;
  Color color;
};

class SystemFont {
 public:
  SystemFont(Files& files, Journal& journal, float pixelsPerUnit);
  ~SystemFont();

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // In white. Null for an empty text or a missing font.
  TexturePtr render(const std::string& text, const TextStyle& style);

 private:
  class Face;

  Files& files_;
  Journal& journal_;
  float pixelsPerUnit_;
  std::map<bool, std::unique_ptr<Face>> faces_;  // by boldness, opened on first use
};

class Text : public Image {
 public:
  Text(SystemFont& font, std::string text, const TextStyle& style = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);

  std::optional<Description> describe() const override;

 private:
  SystemFont& font_;
  TextStyle style_;
  std::string text_;
};

}  // namespace jolo
