#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The stored log kinds (the Log_head.Types column) and the codes that name them in tree and list keys.
// Folder codes end the key of a kind folder in the tree, item codes the key of one stored log in the
// list. Codes compare case-sensitively ("a" bar-hole item, "A" alarm trend folder).

// Which member of BrowseDatasType a kind's log is opened into.
enum class RecordMember { None, Interval, Alarm, History, AlarmEvent, Trouble, Power, Snap, Leak, Setting, Benzene };

struct LogKind
{
    qint32 Types = 0;
    qint16 CaptionId = 0;    // string table text of the kind folder
    QChar FolderCode;
    QChar ItemCode;
    QString Icon;            // image key of a stored log's list item (trend kinds: see ItemIcon)
    RecordMember Member = RecordMember::None;
    bool ModelSwitchOnly = false; // folder only while the program runs with "-4820"
    bool Snapshot = false;   // listed and deleted as groups of one measuring period
    bool ByPower = false;    // the period is the power-on period (else the interval trend around it)
    bool TrendFiles = false; // samples kept in a trend file beside the rows
    QStringList DetailTables; // detail rows of one log of this kind
};

// Every kind, in the order the tree builds the kind folders under a month folder.
const QList<LogKind>& LogKinds();
const LogKind* KindByTypes(qint32 types);
const LogKind* KindByFolderCode(const QString& code);
const LogKind* KindByItemCode(const QString& code);

// The eleven detail tables whose RelNo is the SeqNo of a Log_head row.
const QStringList& DetailTables();

// "#" model root, "S" serial number, "T" station, "U" user, "M" month folder.
bool IsGroupCode(const QString& code);

// The list icon of a stored log of `kind` with its Sampling value; empty when the row gets no item
// (an interval trend row whose Sampling is not 0, 1 or 2; an alarm trend row whose Sampling is 2 or
// empty unless debugMode).
QString ItemIcon(const LogKind& kind, const QVariant& sampling, bool debugMode);

// Image keys of folders.
inline const QString CloseFolderIcon = QStringLiteral("CloseFolder");
inline const QString OpenFolderIcon = QStringLiteral("OpenFolder");
inline const QString ModelRootIcon = QStringLiteral("QV-4820");
