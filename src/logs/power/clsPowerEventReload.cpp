// Reading the head row of a stored power event log back into the record.
#include <QFileInfo>

#include "logs/power/clsPowerEvent.h"
#include "platform/Database.h"

void clsPowerEvent::ReLoad()
{
    if (!QFileInfo(m_dbPath).isFile())
        return;
    Database db(m_dbPath);
    reloadHead(db);
}
