/*
 * Turns an exception thrown by a piece of work into one translated sentence handed to a callback.
 */
#include "guardedwork.h"

#include "qtstring.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace jsonvelmora {

void runGuarded(const std::function<void()>& work, const std::function<void(const QString&)>& failed)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, whose handler would otherwise take it.
        failed(QCoreApplication::translate("jsonvelmora::GuardedWork", "Not enough memory for this step."));
    } catch (const std::exception& failure) {
        failed(QCoreApplication::translate("jsonvelmora::GuardedWork", "This step failed: %1")
                   .arg(toQString(failure.what())));
    }
}

}  // namespace jsonvelmora
