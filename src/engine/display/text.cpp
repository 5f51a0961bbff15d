/*
 * Renders strings to white textures through SDL_ttf and shows them as images. Each change of text
 * renders a new texture in device pixels, and its size in content units becomes the image's size.
 * The colour is applied as the fill colour at drawing. A text keeps a reference to its font, which
 * must outlive it.
 */
#include "engine/display/text.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "base/utf8.h"
#include "engine/display/surface.h"

namespace jolo {
namespace {

constexpr const char* REGULAR_FILE = "fonts/system_regular.ttf";
constexpr const char* BOLD_FILE = "fonts/system_bold.ttf";

int wrappedAlign(Align align) {
  switch (align) {
    case Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

}  // namespace

class SystemFont::Face {
 public:
  explicit Face(const std::filesystem::path& file) {
    // SDL_ttf counts its initialisations, so each face pairs one TTF_Init with one TTF_Quit, and
    // closes its font before that.
    TTF_Init();
    // The size is a placeholder, as render sets the real one before it draws.
    font = TTF_OpenFont(file.c_str(), 1);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

SystemFont::SystemFont(Files& files, Journal& journal, float pixelsPerUnit)
    : files_(files), journal_(journal), pixelsPerUnit_(pixelsPerUnit) {}

// Defined here, where Face is complete, because unique_ptr needs that to delete it.
SystemFont::~SystemFont() = default;

TexturePtr SystemFont::render(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const std::string file = style.bold ? BOLD_FILE : REGULAR_FILE;
  auto& face = faces_[style.bold];
  // A face that failed to open is kept too, so the file isn't tried again, but each render reports
  // it.
  if (!face) face = std::make_unique<Face>(files_.resource(file));
  TTF_Font* font = face->font;
  if (!font) {
    journal_.missing(file);
    return nullptr;
  }
  for (const char32_t code : codePoints(text)) {
    if (code > U' ' && !TTF_GlyphIsProvided32(font, code))
      journal_.missing(fmt::format("{}: {}", file, CodeToUTF8(code)));
  }

  const auto pixels = [this](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit_)); };
  TTF_SetFontSize(font, std::max(1, pixels(style.size)));
  TTF_SetFontWrappedAlign(font, wrappedAlign(style.align));
  constexpr SDL_Color WHITE{255, 255, 255, 255};
  // A wrap width of 0 breaks lines only at newlines.
  auto bitmap = toBitmap(
      Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), WHITE, static_cast<Uint32>(pixels(style.width)))));
  if (!bitmap) return nullptr;
  return std::make_shared<const Texture>(Texture{.name = text,
                                                 .pixelSize = {bitmap->width, bitmap->height},
                                                 .mipmaps = Mipmaps::Yes,
                                                 .bitmap = std::move(bitmap)});
}

Text::Text(SystemFont& font, std::string text, const TextStyle& style)
    : Image(nullptr, {}), font_(font), style_(style) {
  DisplayObject::setFillColor(style.color);
  setText(std::move(text));
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  auto texture = font_.render(text_, style_);
  // With 2 pixels per unit, a texture 120 pixels wide is 60 units wide. Without a texture the size
  // is zero.
  setSize(texture ? texture->pixelSize / font_.pixelsPerUnit() : Vector());
  setTexture(std::move(texture));
}

std::optional<Description> Text::describe() const {
  if (text_.empty()) return std::nullopt;
  return Description{Description::Kind::Text, text_, fillColor()};
}

}  // namespace jolo
