#pragma once
// A list of text lines (the platform's TStrings), as a published object so a
// description can write "SQL.Strings = ('a' 'b')". Every change runs OnChange
// once, or once at the end of a BeginUpdate/EndUpdate block.

#include "Events.h"

#include <QObject>
#include <QStringList>

class TStringList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    explicit TStringList(QObject* parent = nullptr);

    int Count() const { return int(FLines.size()); }
    const QString& operator[](int index) const { return FLines.at(index); }
    QString Get(int index) const { return FLines.value(index); }
    void Put(int index, const QString& line);

    QStringList Strings() const { return FLines; }
    void SetStrings(const QStringList& lines);
    // Every line followed by a line break.
    QString Text() const;
    // Split at "\r\n", "\n" or "\r"; a final line break adds no empty line.
    void SetText(const QString& text);

    int Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    // Without regard to case, as the platform's lists compare by default.
    int IndexOf(const QString& line) const;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TNotifyEvent OnChange;

private:
    void Changed();

    QStringList FLines;
    int FUpdateCount = 0;
    bool FPending = false;
};
