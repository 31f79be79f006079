// The power part of the default image: a run of power-on and power-off pairs from the area's
// start, one per working day of the other logs, the leak check readings inside the third.
#include "qvsim/DefaultImage.h"

#include "support/ImageBuilder.h"
#include "support/PowerImageBuilder.h"

void addPowerEventLogs(ImageBuilder& image)
{
    using namespace PowerPages;
    const QTime morning(9, 0, 0);
    const QList<QDateTime> ons = {QDateTime(QDate(2024, 5, 13), morning), QDateTime(QDate(2024, 5, 14), morning),
                                  QDateTime(QDate(2024, 5, 15), morning), QDateTime(QDate(2024, 5, 16), morning),
                                  QDateTime(QDate(2024, 6, 12), morning)};
    WriteRun(image, OnOffPairs(ons, 8 * 60));
}
