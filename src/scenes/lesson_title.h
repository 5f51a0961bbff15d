// A lesson's name on one line or two, shrunk to fit its place. It says itself when it is touched.
#pragma once

#include <string>

#include "engine/display/group.h"

namespace jolo {

struct Services;

class LessonTitle : public Group {
 public:
  LessonTitle(Services& app, const std::string& lesson, float textScale, float fitWidth);
};

}  // namespace jolo
