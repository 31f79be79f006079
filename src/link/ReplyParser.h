#pragma once

#include "common/clsToken.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class uclQvif;
class clsInstrument;

// Checks one reply frame, takes its code and parameters apart and stores what it carries into the
// link's instrument record, or acts on the link for the connection, acknowledgement and dump replies.
// Each parse keeps its own values: a parse may run while another one waits further up the stack.
class ReplyParser
{
public:
    explicit ReplyParser(uclQvif& link) : m_link(link) {}

    // True when the reply was understood.
    bool Parse(const QByteArray& frame);

    // The reply code ("IN,R") of a well-formed reply frame (long enough, right check value); empty
    // for any other frame.
    static QByteArray ReplyCode(const QByteArray& frame);

    // "YYYYMMDDhhnnss" as a date; 1900-01-01 00:00:00 for any text that is no valid date.
    static QDateTime ToDateTime(const QString& text);

    // One row of the reply table. Rows marked early count as understood even when a later step fails.
    struct Row
    {
        bool early;
        bool (ReplyParser::*run)();
    };

private:
    // Thrown by a step that cannot complete; ends the parse with the result as it stands.
    struct StepFailed
    {
    };

    QString T(int n) const { return m_tokens.Tokens(n); }
    clsInstrument& inst() const;
    static bool isHex(const QString& t);
    static bool isNumber(const QString& t);
    static qint16 hex16(const QString& t);
    static quint8 hex8(const QString& t);
    static qint32 hex32(const QString& t);
    static qint16 dec16(const QString& t);
    static qint32 dec32(const QString& t);
    static qint16 digit(const QString& t, int k);
    static QString rangeLetter(const QString& t) { return t.left(1); }
    static QString rangeValue(const QString& t) { return t.mid(1); }
    QString P4() const { return m_params.mid(3); }
    bool acknowledged() const;

public:
    // The rows; public so that the table can name them.
    bool rowNothing() { return true; }
    bool rowRC();
    bool rowHCW();
    bool rowAckRequired();
    bool rowAckFlag();
    bool rowEF();
    bool rowS1W();
    bool rowSZC();
    bool rowDN();
    bool rowIN();
    bool rowINW();
    bool rowHN();
    bool rowVP();
    bool rowVS();
    bool rowBS();
    bool rowUJ();
    bool rowXS();
    bool rowXZ();
    bool rowHC();
    bool rowUW();
    bool rowLJ();
    bool rowSC();
    bool rowBK();
    bool rowAP();
    bool rowAF();
    bool rowXP();
    bool rowXPW();
    bool rowU0();
    bool rowO4();
    bool rowO4W();
    bool rowOI();
    bool rowWB();
    bool rowLY();
    bool rowI2C();
    bool rowI2R();
    bool rowUS();
    bool rowUZ();
    bool rowSW();
    bool rowBW();
    bool rowLK();
    bool rowGJ();
    bool rowIG();
    bool rowUG();
    bool rowA7();
    bool rowA3();
    bool rowA4();
    bool rowS4();
    bool rowB9();
    bool rowSA();
    bool rowL9();
    bool rowSO();
    bool rowBO();

private:
    uclQvif& m_link;
    char m_ack = 0;
    QByteArray m_frameText;  // the frame with every CR read as ","
    QByteArray m_code;
    QString m_params;
    clsToken m_tokens;
};
