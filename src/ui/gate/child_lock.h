// The parental gate. It asks in words for a swipe with two fingers, which a child who cannot read does not find.
#pragma once

#include <functional>

#include "base/owner.h"

namespace jolo {

struct Services;

namespace ChildLock {

// Covers the screen and allows one attempt. The action runs only if that succeeds and its owner is still there.
void protect(Services& app, const Owner& owner, std::function<void()> action);

}  // namespace ChildLock
}  // namespace jolo
