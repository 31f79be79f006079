#include "app/set/IdListEditor.h"

#include <QLabel>
#include <QPushButton>

#include "platform/gui/FlexGrid.h"

// The controls only, for now: the lists' editing, checks and files come with their own change.

IdListEditor::IdListEditor(Kind kind, QWidget* parent, QLabel* spaceCount, FileChoice& files)
    : QObject(parent), m_kind(kind), m_spaceCount(spaceCount), m_files(files)
{
    const bool station = kind == Kind::Station;
    grid = new FlexGrid(parent);
    grid->setObjectName(station ? QStringLiteral("vfgStation") : QStringLiteral("vfgUser"));
    caption = new QLabel(parent);
    caption->setObjectName(station ? QStringLiteral("LblStation") : QStringLiteral("lblUser"));
    exportButton = new QPushButton(parent);
    exportButton->setObjectName(station ? QStringLiteral("cmdStationExport") : QStringLiteral("cmdUserExport"));
    importButton = new QPushButton(parent);
    importButton->setObjectName(station ? QStringLiteral("cmdStationImport") : QStringLiteral("cmdUserImport"));
}

void IdListEditor::SetCaptions() {}

void IdListEditor::Fill(clsInstrument& work)
{
    m_work = &work;
}

bool IdListEditor::IsValid() const
{
    return true;
}

void IdListEditor::SaveTo(clsInstrument&) const {}
