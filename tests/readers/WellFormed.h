#pragma once
// Whether a file that other programs read is what its kind claims, as
// readers we did not write see it: XML (SVG, JPZ) by libxml2's xmllint,
// JSON (ipuz) by jq, PDF by poppler's pdftotext, which reads every page.
// The tests put every such file they write through it.

#include <filesystem>
#include <string>
#include <string_view>

namespace wl::test {

// What the reader of the kind named by extension ("svg", "ipuz", "pdf",
// "jpz", "xml", "json") says against bytes: empty when it reads them
// without a complaint. An extension of no such kind has no reader and is
// never complained of.
std::string ReaderComplaint(std::string_view bytes, std::string_view extension);
// The same for a file, by its extension.
std::string ReaderComplaint(const std::filesystem::path& file);
// Every complaint about the files in folder and below, each line naming its
// file; empty when there is none.
std::string ReaderComplaintsIn(const std::filesystem::path& folder);

}  // namespace wl::test
