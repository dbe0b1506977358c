// The one window: the background picture, the card with its heading, the term
// entry and the Submit button, the logo, and under the card the choice to stay
// signed in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPixmap>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tidewren {

// The working directory joined with `relative_path` by the platform's separator.
std::string resource_path(const std::string& relative_path);

// The window and its widgets, made in this order. `app` owns the widgets through
// Qt's parent links; the object names are the member names, for tests to find.
class MainWindow {
  public:
    // Loads the pictures from the working folder's "assets" and calls `submit`
    // when Submit is pressed or Enter in the entry. Throws when a picture is
    // missing or unreadable. The words are those of the language in use.
    explicit MainWindow(std::function<void()> submit);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    std::unique_ptr<QWidget> app;
    std::optional<QPixmap> bg_image;
    QLabel* label = nullptr;
    QFrame* frame = nullptr;
    QLabel* l2 = nullptr;
    QLineEdit* entry_quarter = nullptr;
    QPushButton* submit_button = nullptr;
    std::optional<QPixmap> cvlogo;
    QLabel* cvimg = nullptr;
    // Under the button: where a run is, in plain words; between runs, the LMS's host.
    QLabel* status = nullptr;
    // Under the card, below Submit: "Stay signed in on this computer", off
    // until the student ticks it.
    QCheckBox* stay_signed_in = nullptr;

    // Shows `text` in the status line, shortened to fit; its tooltip and its
    // name for assistive technology hold it whole.
    void show_status(const QString& text);
    // Takes input (the entry, Submit and the check box) or not, while a run goes on.
    void take_input(bool enabled);
};

}  // namespace tidewren
