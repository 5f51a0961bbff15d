/*
 * Every request for an advert is answered with a failure event.
 */
#include "engine/native/plugins.h"

namespace jolo {

std::string toString(AdvertKind kind) {
  return kind == AdvertKind::Banner ? "banner" : "interstitial";
}

void NoAdverts::load(AdvertKind kind) {
  // A timer without delay lets the caller finish first, so the failure never arrives inside load()
  // or show().
  timers_.after(*this, 0, [this, kind] {
    events.emit(
        {.phase = AdvertEvent::Phase::Failed, .type = kind, .isError = true, .response = "no advert available"});
  });
}

void NoAdverts::show(AdvertKind kind, const AdvertPlacement& /*placement*/) {
  journal_.write({.type = JournalEntry::Type::Advert, .name = toString(kind)});
  load(kind);
}

}  // namespace jolo
