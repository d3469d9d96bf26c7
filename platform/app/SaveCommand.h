#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace dw {
// `driftwood save`, `save set KEY VALUE`, `save delete KEY`; and `driftwood events`.
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
void printEvents(std::ostream& out);
} // namespace dw
