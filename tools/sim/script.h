// The simulator's command language: one command a line in, one line of JSON out.
#pragma once

#include <iosfwd>

namespace jolo {

class Simulator;

// Blank lines and lines that begin with "#" are skipped. Throws std::invalid_argument at the first wrong command.
void runScript(Simulator& simulator, std::istream& commands, std::ostream& answers);

}  // namespace jolo
