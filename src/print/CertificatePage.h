#pragma once

#include <QString>
#include <array>

// What the printed calibration certificate reads of the certificate form, copied when the operator
// chose Print: captions, values, the seven texts (lines separated by CR LF) and the alignment.
struct CertificatePage
{
    std::array<QString, 11> Headings;      // Label2(0..10)
    std::array<QString, 5> DetectorNames;  // Label3(0..4)
    std::array<QString, 6> ResultNames;    // Label4(0..5)
    QString Date;
    QString Number;
    // Serial, manufacturer, model, station ID, user ID.
    std::array<QString, 5> Detector;
    // Gas[k][i]: row k (name, range, concentration, before, after, result) of gas column i.
    std::array<std::array<QString, 6>, 6> Gas;
    // Laboratory name, address, standard, traceability, environmental conditions, observations,
    // executor.
    std::array<QString, 7> Texts;
    bool Left = true;  // texts left-aligned; else centred
};
