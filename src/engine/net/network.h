// Asynchronous web requests over HTTP and verified HTTPS. Nothing is set up before the first request.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/owner.h"
#include "engine/time/millis.h"

namespace jolo {

struct WebRequest {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  std::string body;
  Millis timeout = 15 * SECOND;  // on the wall clock
};

struct WebResponse {
  bool isError = false;  // no answer came; `body` then says why
  int status = 0;
  std::string body;

  bool ok() const { return !isError && status >= 200 && status < 300; }
};

class Network {
 public:
  // A virtual clock would outrun any server, so under one the next frame waits for the answers.
  explicit Network(bool waitForAnswers);
  ~Network();

  // The answer comes in a later frame, unless the owner has gone by then.
  void request(const Owner& owner, const WebRequest& request, std::function<void(const WebResponse&)> onDone);

  // The engine's side.
  void update();

 private:
  class Session;

  bool waitForAnswers_;
  std::unique_ptr<Session> session_;
};

}  // namespace jolo
