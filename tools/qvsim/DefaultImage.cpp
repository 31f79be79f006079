/*
 * Builds the default log image by running each log kind's writer, in the table's order, over one
 * shared ImageBuilder and returning its bytes.
 */
#include "qvsim/DefaultImage.h"

#include "support/ImageBuilder.h"

namespace {

using AddLogs = void (*)(ImageBuilder&);

// One entry per log kind.
const AddLogs LogKinds[] = {
    addIntervalLogs,
    addAlarmTrendLogs,
    addHistoryLogs,
    addSnapshotLogs,
    addAlarmEventLogs,
    addTroubleEventLogs,
    addPowerEventLogs,
    addSettingLogs,
};

} // namespace

QByteArray DefaultImage()
{
    ImageBuilder image;
    for (AddLogs add : LogKinds)
        add(image);
    return image.data();
}
