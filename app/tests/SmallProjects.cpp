/*
 * Builds settings, saves them with the vocabulary made from them, and edits saved projects as
 * plain lists of text lines. The two editing functions rewrite an existing file in place; a key
 * has to equal a whole line, and one that is not found leaves the list unchanged.
 */
#include "SmallProjects.h"

#include <stdexcept>
#include <vector>

#include "ExportNames.h"
#include "ProjectFile.h"
#include "ShellUi.h"
#include "Text1251.h"
#include "Vocabulary.h"
#include "WordList.h"

namespace wl::test {

TProjectSettings SmallProjectSettings(int rows, int cols, int count, const std::string& formats,
                                      const std::filesystem::path& exportDir) {
  TProjectSettings settings;
  settings.SetGridRows(rows);
  settings.SetGridCols(cols);
  settings.SetMayUse2(10);
  settings.SetExportCountText(std::to_string(count));
  const auto kinds = ParseExportFormats(formats);
  if (!kinds) throw std::invalid_argument("unknown export formats " + formats);
  // The flags are indexed from 0, so the kind of value 1 reads flag 0.
  for (TOutputKind kind : kOutputKinds)
    settings.SetExportFormat(kind, (*kinds)[kind - 1]);
  settings.SetExportDir(StoredPath(exportDir));
  return settings;
}

void SaveSmallProject(const std::filesystem::path& file, const TProjectSettings& settings) {
  TBranchCounter counter;
  TSilentShellUi ui;
  const TVocabulary vocabulary(counter, settings, ui);
  SaveProject(file, settings, &vocabulary.List());
}

void SaveProjectWithLongClues(const std::filesystem::path& file, const TProjectSettings& settings) {
  TBranchCounter counter;
  TSilentShellUi ui;
  const TVocabulary vocabulary(counter, settings, ui);
  TWordList list = vocabulary.List();
  // Keeps what EntryWord returns and puts one long word after it.
  for (std::size_t i = 0; i < list.Count(); ++i)
    list[i].Text = EntryWord(list[i].Text) + " Unbreakablewordmuchtoolongforanycell";
  SaveProject(file, settings, &list);
}

void CutProjectAt(const std::filesystem::path& file, const std::string& key) {
  std::vector<std::string> lines = ReadTextLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == key) lines.resize(i);
  WriteTextLines(file, lines);
}

void SetProjectValue(const std::filesystem::path& file, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = ReadTextLines(file);
  // Stops one short of the end, since a key on the last line has no value line after it.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == key) lines[i + 1] = value;
  WriteTextLines(file, lines);
}

}  // namespace wl::test
