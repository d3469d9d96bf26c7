#pragma once
// Shared between the services' source files (not for game code).
namespace dw::Analytics {
void forgetRecords(); // EventRecord.cpp
} // namespace dw::Analytics
