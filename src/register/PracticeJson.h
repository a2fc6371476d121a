#pragma once

#include "register/RegisterTypes.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

// A practice record as one JSON object: the pending file's lines, and the shape every store
// reads back. Times are UTC, ISO 8601 with milliseconds.

QString utcText(const QDateTime &time);
QDateTime fromUtcText(const QString &text);

QJsonObject practiceToJson(const PracticeRecord &practice);
// Nothing when a field is missing or of the wrong kind: such a record is not sent anywhere.
std::optional<PracticeRecord> practiceFromJson(const QJsonObject &object);
