// The student at the window, for the tests that drive it: the term typed,
// Submit pressed, every box the run shows answered, and what it wrote caught.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app.h"

namespace tidewren::test {

// A message box as the student saw it.
struct SeenBox {
    std::string name;  // its object name: "end_message_box", "error_box", ...
    std::string title;
    std::string text;
    int buttons = 0;
    std::vector<std::string> button_texts;  // OK first
    bool window_took_input = false;         // its Submit button, while the box was up
};

// The message box that shows, if any.
inline QMessageBox* shown_box() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Surroundings whose course managers are made by whatever `factory` holds when
// a run asks, and whose status line is told to whatever `listener` holds then
// (nobody while it is empty): a test changes either between runs. Both must
// outlive the program.
inline Surroundings forwarding_to(const CourseManagerFactory& factory,
                                  const StatusListener& listener) {
    Surroundings surroundings;
    surroundings.make_course_manager = [&factory](const std::string& quarter, RunContext run) {
        return factory(quarter, std::move(run));
    };
    surroundings.status_listener = [&listener](const std::string& text) {
        if (listener) {
            listener(text);
        }
    };
    return surroundings;
}

// The window's Submit button, if a window of the program shows.
inline QPushButton* submit_button() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "app") {
            return widget->findChild<QPushButton*>("submit_button");
        }
    }
    return nullptr;
}

// While it lives, answers every message box that opens by pressing its first
// button (OK), or the button named `press` the first time a box has one (a box
// that shows again after it gets OK), and keeps what each one showed. A box
// never blocks a test for good.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(const char* press = nullptr) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, press] {
            QMessageBox* box = shown_box();
            if (box == nullptr) {
                return;
            }
            const QPushButton* submit = submit_button();
            std::vector<std::string> texts;
            for (const QAbstractButton* button : box->buttons()) {
                texts.push_back(button->text().toStdString());
            }
            seen.push_back({box->objectName().toStdString(), box->windowTitle().toStdString(),
                            box->text().toStdString(), static_cast<int>(box->buttons().size()),
                            std::move(texts), submit != nullptr && submit->isEnabled()});
            auto* named =
                press == nullptr || pressed_ ? nullptr : box->findChild<QAbstractButton*>(press);
            pressed_ = pressed_ || named != nullptr;
            (named != nullptr ? named : box->buttons().constFirst())->click();
        });
        timer_.start();
    }

    std::vector<SeenBox> seen;

  private:
    QTimer timer_;
    bool pressed_ = false;
};

// What one Submit showed and wrote.
struct Submitted {
    bool ended = false;          // the run ended within the limit
    std::vector<SeenBox> boxes;  // in the order they showed
    std::string output;          // the program's standard output
    std::string error_output;    // and its standard error
};

// Types `term` into the entry in place of what it held (without one, the entry
// stays as it is), presses Submit, and answers every box the run shows until
// the run has ended, `limit` at most: by OK, or by the button named `press`.
inline Submitted submit_term(const Program& program, const std::optional<std::string>& term,
                             std::chrono::milliseconds limit, const char* press = nullptr) {
    QWidget* window = program.main_window();
    auto* entry = window->findChild<QLineEdit*>("entry_quarter");
    auto* button = window->findChild<QPushButton*>("submit_button");
    if (term) {
        entry->clear();
        QTest::keyClicks(entry, QString::fromStdString(*term));
    }
    Submitted run;
    BoxAnswerer answerer(press);
    std::ostringstream output;
    std::streambuf* const saved = std::cout.rdbuf(output.rdbuf());
    testing::internal::CaptureStderr();
    QTest::mouseClick(button, Qt::LeftButton);
    // The run goes on a thread of its own; the window answers meanwhile.
    run.ended = QTest::qWaitFor([&program] { return !program.run_in_progress(); },
                                static_cast<int>(limit.count()));
    run.error_output = testing::internal::GetCapturedStderr();
    std::cout.rdbuf(saved);
    run.output = output.str();
    run.boxes = std::move(answerer.seen);
    return run;
}

}  // namespace tidewren::test
