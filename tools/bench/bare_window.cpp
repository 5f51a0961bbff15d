// The yardstick of jolo-bench: an SDL window that shows one pixel, stretched.
#include <SDL.h>

#include "peak_memory.h"

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 960, 640, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1), nullptr,
                 nullptr);
  SDL_RenderPresent(renderer);
  std::printf("%f\n", jolo::bench::megabytes("VmHWM:"));
  std::fflush(stdout);
  SDL_Quit();
}
