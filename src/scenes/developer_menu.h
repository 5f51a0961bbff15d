// The alert from which a developer starts the automatic walk and flips switches while the app runs.
#pragma once

#include "base/owner.h"

namespace jolo {

struct Services;

void showDeveloperMenu(Services& app, const Owner& owner);

}  // namespace jolo
