#include "widgets/guarded_handler.h"

#include <exception>
#include <optional>

#include "numeric/verbatim_texts.h"

namespace cobweb {

void run_guarded(const std::function<void()>& handler, const ErrorReporter& report) noexcept {
    std::optional<QString> message;
    try {
        handler();
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QString::fromUtf8(verbatim::unknown_error);
    }
    // Reported outside the handlers above: the box runs its own event loop, and no error
    // object should stay alive while it does.
    if (message) {
        report(*message);
    }
}

std::function<void()> guarded_slot(std::function<void()> handler, ErrorReporter report) {
    return [handler = std::move(handler), report = std::move(report)] {
        run_guarded(handler, report);
    };
}

}  // namespace cobweb
