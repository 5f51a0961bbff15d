// A full-screen start image, behind everything, for devices that show none of their own.
#pragma once

#include <functional>

#include "base/owner.h"

namespace jolo {

struct Services;

// When not even the placeholder can be shown the resources are broken: an alert then asks for a restart, and ends the
// app.
void showAndroidSplash(Services& app, const Owner& owner, std::function<void()> onDone);

}  // namespace jolo
