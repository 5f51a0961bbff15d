/*
 * Requests run through one libcurl multi handle on the engine's own thread, without blocking
 * unless the network was told to wait. The first request creates the Session, add() sets up a
 * Transfer for each, and update() moves them along and calls back. A callback is skipped if its
 * owner has gone by then.
 */
#include "engine/net/network.h"

#include "engine/net/curl_library.h"

namespace jolo {
namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr size_t LONGEST_ANSWER = 32 << 20;
constexpr int POLL_MS = 100;

struct Transfer {
  const CurlLibrary& curl;
  Lifeline owner;
  std::function<void(const WebResponse&)> onDone;
  WebResponse response;
  // Declared before the easy handle so that it is destroyed after it: libcurl does not copy the
  // header list.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl.slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> easy{curl.easy_init(), curl.easy_cleanup};
};

size_t appendAnswer(char* bytes, size_t size, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // Returning less than was offered makes libcurl abort the transfer, which complete() reports as
  // an error. The test comes before appending, so a body can pass 32 MiB by one piece.
  if (text.size() > LONGEST_ANSWER) return 0;
  text.append(bytes, size * count);
  return size * count;
}

void configure(Transfer& transfer, const WebRequest& request) {
  const CurlLibrary& curl = transfer.curl;
  for (const auto& [name, value] : request.headers) {
    // The old list is released, not freed, because appending hands back the same list with one
    // more entry.
    transfer.headers.reset(curl.slist_append(transfer.headers.release(), (name + ": " + value).c_str()));
  }
  CURL* easy = transfer.easy.get();
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // easy_setopt is variadic, so numbers have to be passed as exactly long.
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendAnswer);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (request.method == "GET") return;
  // The size must come first: COPYPOSTFIELDS copies that many bytes on the spot, and without it
  // would stop at a zero byte.
  curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
  // The body has already made this a POST; PUT and the like only replace the word.
  if (request.method != "POST") curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void complete(Transfer& transfer, CURLcode result) {
  const CurlLibrary& curl = transfer.curl;
  long status = 0;
  curl.easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = static_cast<int>(status);
  // A failure replaces the whole response, including any part of the body received. A status such
  // as 404 is no failure here.
  if (result != CURLE_OK) transfer.response = {.isError = true, .body = curl.easy_strerror(result)};
  if (transfer.owner.alive() && transfer.onDone) transfer.onDone(transfer.response);
}

}  // namespace

class Network::Session {
 public:
  Session() {
    curl_.global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multi_init();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    // Easy handles must leave the multi handle before they are cleaned up. Callbacks of unfinished
    // requests are not called.
    for (const auto& [easy, transfer] : transfers_) curl_.multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_.multi_cleanup(multi_);
    curl_.global_cleanup();
  }

  void add(const Owner& owner, const WebRequest& request, std::function<void(const WebResponse&)> onDone) {
    auto transfer = std::make_unique<Transfer>(curl_, owner.lifeline(), std::move(onDone));
    configure(*transfer, request);
    CURL* easy = transfer->easy.get();
    curl_.multi_add_handle(multi_, easy);
    transfers_[easy] = std::move(transfer);
  }

  void update(bool wait) {
    if (transfers_.empty()) return;
    int running = 0;
    // When waiting, this blocks until no transfer is running, polling for at most 100 ms at a
    // time. Otherwise it does one step and returns.
    while (curl_.multi_perform(multi_, &running) == CURLM_OK && running > 0 && wait) {
      curl_.multi_poll(multi_, nullptr, 0, POLL_MS, nullptr);
    }
    int waiting = 0;
    while (const CURLMsg* message = curl_.multi_info_read(multi_, &waiting)) {
      // Copied now, since removing the handle makes the message invalid.
      const CURLcode result = message->data.result;
      // Out of the map before the callback, which may add requests of its own. The transfer is
      // freed at the end of the round, even after an exception.
      const auto done = transfers_.extract(message->easy_handle);
      curl_.multi_remove_handle(multi_, done.key());
      complete(*done.mapped(), result);
    }
  }

 private:
  const CurlLibrary curl_;
  CURLM* multi_;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

Network::Network(bool waitForAnswers) : waitForAnswers_(waitForAnswers) {}

// Defaulted here because Session is complete only in this file.
Network::~Network() = default;

void Network::request(const Owner& owner, const WebRequest& request, std::function<void(const WebResponse&)> onDone) {
  // If libcurl cannot be loaded this throws to the caller and session_ stays empty, so the next
  // request tries again.
  if (!session_) session_ = std::make_unique<Session>();
  session_->add(owner, request, std::move(onDone));
}

void Network::update() {
  if (session_) session_->update(waitForAnswers_);
}

}  // namespace jolo
