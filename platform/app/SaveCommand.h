#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace dw {
// `save`, `save set KEY VALUE`, `save delete KEY`; and `events`. PROGRAM is the game's command (for the usage line).
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::string& program);
void printEvents(std::ostream& out, bool json);
} // namespace dw
