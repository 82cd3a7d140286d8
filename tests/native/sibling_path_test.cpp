/*
 * Checks that SiblingPath swaps only a path's last name for the given one and keeps the folder
 * part before it as written: backslashes or slashes, a share, a bare name, a drive-relative name
 * or a parent step.
 */
#include "platform/sibling_path.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(SiblingPath, StaysInTheSameFolder) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\Docs\\list.txt", L"C:\\Docs\\new.tmp"},
        {L"C:/Docs/list.txt", L"C:/Docs/new.tmp"},
        {L"\\\\server\\share\\list.txt", L"\\\\server\\share\\new.tmp"},
        {L"list.txt", L"new.tmp"},
        {L"D:list.txt", L"D:new.tmp"},
        {L"..\\up.txt", L"..\\new.tmp"},
    };
    for (const auto& [path, sibling] : cases) EXPECT_EQ(SiblingPath(path, L"new.tmp"), sibling);
}

}  // namespace
}  // namespace quorvel
