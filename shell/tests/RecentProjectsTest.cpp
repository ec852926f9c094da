// The recent projects list and the kinds of dropped files.

#include "RecentProjects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace wl {
namespace {

// Checks the recent list through Add, Remove and Files(): the newest entry leads, a repeated file
// moves to the front instead of appearing twice, and the length is capped. A second test maps the
// extension of a dropped file to its kind.
TEST(RecentProjects, TheLastUsedComesFirstOnceAndTheListKeepsEight) {
  TRecentProjects recent({"/p/b.wlp", "/p/a.wlp"});
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"/p/b.wlp", "/p/a.wlp"}));
  recent.Add("/p/a.wlp");
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"/p/a.wlp", "/p/b.wlp"}));
  recent.Add("/p/./b.wlp");  // the same file under another name
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"/p/./b.wlp", "/p/a.wlp"}));
  // With the two earlier files, twelve names have been added, yet the size stops at kMaxCount. 9
  // was added last and leads, so removing it moves 8 up.
  for (int i = 0; i < 10; ++i) recent.Add("/p/" + std::to_string(i) + ".wlp");
  ASSERT_EQ(recent.Files().size(), TRecentProjects::kMaxCount);
  EXPECT_EQ(recent.Files().front(), "/p/9.wlp");
  recent.Remove("/p/9.wlp");
  EXPECT_EQ(recent.Files().front(), "/p/8.wlp");
}

// Upper and lower case extensions count alike, and a name without one is dfOther.
TEST(RecentProjects, DroppedFilesAreKnownByTheirExtension) {
  const struct {
    const char* Name;
    TDroppedFile Kind;
  } rows[] = {
      {"/p/puzzle.wlp", TDroppedFile::dfProject}, {"/p/PUZZLE.WLP", TDroppedFile::dfProject},
      {"/p/list.wlb", TDroppedFile::dfBatch},     {"/p/words.txt", TDroppedFile::dfVocabulary},
      {"/p/words.csv", TDroppedFile::dfVocabulary}, {"/p/picture.png", TDroppedFile::dfOther},
      {"/p/noextension", TDroppedFile::dfOther},
  };
  for (const auto& row : rows) EXPECT_EQ(DroppedFileKind(row.Name), row.Kind) << row.Name;
}

}  // namespace
}  // namespace wl
