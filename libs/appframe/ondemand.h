#pragma once
// Parts of the framework that the program opens the first time it needs them, so that what they
// link (the platform's print support, the SVG renderer) is not loaded at start-up: each is a
// private library installed beside the program, or in lib/zenfold beside its bin folder.

namespace appframe {

class PrintSupport;
class SvgSupport;

// The print support (printers, the print dialog, the job's output); null when its library cannot
// be opened. Opened once, on the first call, and kept until the program ends.
PrintSupport* OnDemandPrintSupport();
// The SVG renderer; null when its library cannot be opened.
SvgSupport* OnDemandSvgSupport();

} // namespace appframe
