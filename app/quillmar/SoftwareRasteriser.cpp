/*
 * Sets the thread count through the process environment; an existing value, even an empty one,
 * stays.
 */
#include "app/quillmar/SoftwareRasteriser.h"

#include <QByteArray>
#include <QtGlobal>

bool SoftwareRasteriser::ChooseThreads() {
    if (qEnvironmentVariableIsSet(kThreadsVariable)) return false;
    return qputenv(kThreadsVariable, QByteArray::number(kThreads));
}
