// Every scene of the app, by the module name under which it is asked for.
#pragma once

namespace jolo {

struct Services;

void addScenes(Services& app);

}  // namespace jolo
