// An SDL window and the means to draw a display list in it. Private to the engine.
#pragma once

#include <deque>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/draw_list.h"
#include "engine/display/surface.h"
#include "engine/window/strip_decoder.h"

namespace jolo {

class Renderer {
 public:
  // `driver` names SDL's video driver; null for the desktop's. Throws std::runtime_error when there is none.
  Renderer(const char* driver, const char* title, Vector size, Uint32 windowFlags);

  SDL_Window* window() const { return window_.get(); }
  Vector outputSize() const;

  // Puts pictures that the app has just loaded on the card, a few strips a frame, so that their first drawing need
  // not wait for them.
  void uploadAhead(Textures& textures);
  // Uploads the pictures that are new in a list made from that display, and then makes the list again.
  void prepare(DrawList& list, const Display& display, Vector size);
  void draw(const DrawList& list);
  void present() { SDL_RenderPresent(renderer_.get()); }
  Bitmap drawToBitmap(const DrawList& list, Vector size);

 private:
  struct Video {
    explicit Video(const char* driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  struct Resident {
    std::weak_ptr<const Texture> source;
    int level;
    long lastPicture;             // in which it was drawn
    SdlPtr<SDL_Texture> texture;  // null when the picture is damaged
    float keptHeight = 1;         // the share of the picture, from its top, that is on the card
    // While it is being uploaded; the decoder reads the picture, which must outlive it.
    TexturePtr uploading;
    std::unique_ptr<StripDecoder> decoder;
  };

  Resident* find(const TexturePtr& texture, int level);
  Resident* find(const DrawList::Batch& batch) { return find(batch.texture, batch.level); }
  void makeRoom();
  Resident* nextAhead();
  void startUpload(Resident& resident);
  void finishUpload(Resident& resident);
  void upload(Resident& resident, const Strip& strip);
  void draw(const DrawList::Batch& batch);

  Video video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::vector<Resident> textures_;
  std::deque<std::weak_ptr<const Texture>> ahead_;  // to be uploaded before they are drawn
  long pictureCount_ = 0;
  std::vector<Vector> uvs_;
};

}  // namespace jolo
