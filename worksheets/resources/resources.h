#pragma once
// Installs the worksheet program's resources: its dialog templates, its string table and its
// icons. The program calls it once at start-up; calling it again replaces them with equal ones.

namespace resources {

void InstallResources();

} // namespace resources
