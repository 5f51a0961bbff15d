// libcurl, loaded with the first request. It brings thirty other libraries with it, which would cost every launch
// time and memory although the app as it ships never sends a request. Private to the engine.
#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

#include <stdexcept>

namespace jolo {

// Throws std::runtime_error when the library is not installed.
class CurlLibrary {
  void* library_ = dlopen("libcurl.so.4", RTLD_NOW);  // for good: it leaves exit handlers behind

  void* find(const char* name) const {
    void* function = library_ ? dlsym(library_, name) : nullptr;
    if (!function) throw std::runtime_error("libcurl is not installed");
    return function;
  }

 public:
#define JOLO_CURL(name) \
  decltype(&curl_##name) const name = reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))
  JOLO_CURL(global_init);
  JOLO_CURL(global_cleanup);
  JOLO_CURL(easy_init);
  JOLO_CURL(easy_setopt);
  JOLO_CURL(easy_getinfo);
  JOLO_CURL(easy_strerror);
  JOLO_CURL(easy_cleanup);
  JOLO_CURL(slist_append);
  JOLO_CURL(slist_free_all);
  JOLO_CURL(multi_init);
  JOLO_CURL(multi_add_handle);
  JOLO_CURL(multi_perform);
  JOLO_CURL(multi_poll);
  JOLO_CURL(multi_info_read);
  JOLO_CURL(multi_remove_handle);
  JOLO_CURL(multi_cleanup);
#undef JOLO_CURL
};

}  // namespace jolo
