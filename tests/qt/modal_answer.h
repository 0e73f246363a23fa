#pragma once

// Answers a modal dialog from inside the event loop its exec() runs.
//
// Nothing in there may assert: a failed assertion would return into the
// dialog's loop and leave the test waiting for ever. The helper records what
// went wrong instead, and the test checks Failure() once the call that showed
// the dialog has returned. A dialog that the answer leaves open is closed, so
// that call always returns.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace trumbello::testing_support {

template <typename Dialog>
class ModalAnswer {
  public:
    // `answer` runs once, on the first modal Dialog shown from now on.
    explicit ModalAnswer(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { Look(); });
        timer_.start(kLookEveryMs);
    }

    // Empty when a Dialog was shown and the answer closed it.
    const std::string& Failure() const { return failure_; }

  private:
    static constexpr int kLookEveryMs = 5;

    void Look() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer_.stop();
        failure_.clear();
        try {
            answer_(*dialog);
        } catch (const std::exception& error) {
            failure_ = error.what();
        }
        if (dialog->isVisible()) {
            if (failure_.empty()) failure_ = "the answer left the dialog open";
            dialog->QDialog::done(QDialog::Rejected);
        }
    }

    std::function<void(Dialog&)> answer_;
    std::string failure_ = "no modal dialog of the expected kind was shown";
    QObject context_;
    QTimer timer_;
};

}  // namespace trumbello::testing_support
