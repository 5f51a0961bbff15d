// What can have the names of the lock that copies of the app take on "data.db" while one of them repairs it.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace jolo {

struct LockNameTaken {
  const char* what;
  // Puts it beside "data.db" in `documents`; `outside` is a folder elsewhere, which must stay empty.
  std::function<void(const std::filesystem::path& documents, const std::filesystem::path& outside)> take;
};

// Whatever is not a plain file that the app may write, on the first name, "data.db.lock".
const std::vector<LockNameTaken>& firstLockNameTaken();

// The first ones again, and files that are no lock file of the app's own: another name of "data.db", on the first
// name or the second, a file that holds something, and every name taken.
const std::vector<LockNameTaken>& lockNamesTaken();

// For two copies of the app that start together: nothing in the way, and then each of `lockNamesTaken`.
const std::vector<LockNameTaken>& everyRaceSetUp();
// How many races for each set-up: `usual`, or JOLO_REPAIR_TRIALS for a longer run.
int raceTrials(int usual);
// A damaged "data.db" with six scores and a French interface in `documents`, and the names as `setUp` leaves them.
void prepareRace(const LockNameTaken& setUp, const std::filesystem::path& documents,
                 const std::filesystem::path& outside);

}  // namespace jolo
