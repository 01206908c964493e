// Numbers typed and shown must not follow the locale's decimal comma: a
// coordinator with LANG=de_DE.UTF-8 types spreads like 3.5 all the same.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "screen/format.hpp"
#include "screen/input.hpp"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

// Builds a German locale into a folder of the test's own and makes it the
// C locale of the process for the life of the object.
class CommaLocale {
 public:
  CommaLocale() {
    folder_ = fs::temp_directory_path() / ("tolvar-locale-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() +
                                "' >/dev/null 2>&1";
    built_ = std::system(command.c_str()) == 0 || fs::exists(folder_ / "de_DE.UTF-8" / "LC_NUMERIC");
    ::setenv("LOCPATH", folder_.c_str(), 1);
    active_ = built_ && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  bool Active() const { return active_; }

 private:
  fs::path folder_;
  bool built_ = false;
  bool active_ = false;
};

TEST(NumbersUnderACommaLocale, ArePointDecimalBothWays) {
  CommaLocale locale;
  ASSERT_TRUE(locale.Active()) << "localedef could not build de_DE.UTF-8 (package locales)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  EXPECT_EQ(ParseReal("3.5"), 3.5);
  EXPECT_EQ(ParseReal(" 14.25 "), 14.25);
  EXPECT_EQ(ParseReal("-.5"), -0.5);
  EXPECT_EQ(ParseReal("3,5"), std::nullopt);
  EXPECT_EQ(FormatReal(3.5, 5, 1), "  3.5");
  EXPECT_EQ(FormatReal(0.0625, 0, 3), "0.063");
  EXPECT_EQ(FormatRatio(2, 3, 0, 3), "0.667");
}

}  // namespace
}  // namespace tolvar
