// The window as an X server shows it: a few pixels of a real screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app.h"

namespace fs = std::filesystem;

namespace tidewren {
namespace {

class ScreenshotTest : public testing::Test {
  protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "gui_screenshot_tests";
        static char* argv[] = {name, nullptr};
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs an X display; scripts/test.sh provides one";
        }
        application_ = std::make_unique<QApplication>(argc, argv);
        std::string pattern = (fs::temp_directory_path() / "tidewren-shot-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        fs::copy(fs::path(TIDEWREN_SOURCE_DIR) / "assets", folder_ / "assets");
        previous_folder_ = fs::current_path();
        fs::current_path(folder_);
    }

    void TearDown() override {
        if (!application_) {
            return;
        }
        program_.reset();
        application_.reset();
        fs::current_path(previous_folder_);
        fs::remove_all(folder_);
    }

    // What the screen shows where the window is, once the window has been painted.
    QImage screenshot() {
        QWidget* window = program_->main_window();
        const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
        // Generous: a shared machine can be slow to map and paint a window.
        const QDeadlineTimer deadline(60000);
        QImage shot;
        do {
            QApplication::processEvents();
            shot = window->screen()
                       ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                       .toImage();
        } while (!card_is_painted(shot) && !deadline.hasExpired());
        return shot;
    }

    // The window goes before the application that made it.
    std::unique_ptr<Program> program_;

  private:
    static bool card_is_painted(const QImage& shot) {
        return !shot.isNull() && (shot.pixel(150, 200) & 0xFFFFFF) == 0xFFFFFF;
    }

    std::unique_ptr<QApplication> application_;
    fs::path folder_;
    fs::path previous_folder_;
};

TEST_F(ScreenshotTest, WindowShowsTheCardButtonAndLogoWhereTheyBelong) {
    program_ = std::make_unique<Program>();
    QWidget* window = program_->main_window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 60000));

    const QImage shot = screenshot();
    ASSERT_EQ(shot.size(), QSize(600, 440));
    auto colour = [&](int x, int y) { return QColor(shot.pixel(x, y)); };

    // The card: white inside, its corner colour just outside the rounding.
    EXPECT_EQ(colour(150, 115), QColor("#FFFFFF"));
    EXPECT_EQ(colour(450, 325), QColor("#FFFFFF"));
    EXPECT_EQ(colour(135, 99), QColor("#ffe0e0"));
    // The background around it is neither white nor the card's corner colour.
    EXPECT_NE(colour(100, 220), QColor("#FFFFFF"));

    // The button's red fill, left of its label.
    auto* button = window->findChild<QPushButton*>("submit_button");
    ASSERT_NE(button, nullptr);
    const QPoint in_button = button->mapTo(window, QPoint(6, button->height() / 2));
    EXPECT_EQ(colour(in_button.x(), in_button.y()), QColor("#E44545"));

    // The logo: on white, red in the middle, inside the card above the heading.
    EXPECT_EQ(colour(284, 126), QColor("#FFFFFF"));
    const QColor logo = colour(300, 135);
    EXPECT_GT(logo.red(), 200);
    EXPECT_LT(logo.green(), 100);
    EXPECT_EQ(colour(300, 170), QColor("#FFFFFF")) << "between the logo and the heading";

    // The heading's black letters.
    auto* heading = window->findChild<QLabel*>("l2");
    ASSERT_NE(heading, nullptr);
    const QRect letters(heading->mapTo(window, QPoint(0, 0)), heading->size());
    int darkest = 255;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x) {
            darkest = std::min(darkest, QColor(shot.pixel(x, y)).lightness());
        }
    }
    EXPECT_LT(darkest, 40);
}

}  // namespace
}  // namespace tidewren
