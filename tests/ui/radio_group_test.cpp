// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group's selection set by the program, from every start state and with indices
// inside and outside the items: what is selected afterwards and which changes are reported.
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/radio_group.h"

namespace vetrolan {

class TRadioGroupTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void SetItemIndex_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("none, to an item") << -1 << 2 << 2 << QList<int>{2};
        QTest::newRow("none, to none") << -1 << -1 << -1 << QList<int>{};
        QTest::newRow("none, to an index past the items") << -1 << 3 << -1 << QList<int>{};
        QTest::newRow("none, to a negative index") << -1 << -7 << -1 << QList<int>{};
        QTest::newRow("item, to another") << 0 << 1 << 1 << QList<int>{1};
        QTest::newRow("item, to itself") << 1 << 1 << 1 << QList<int>{};
        QTest::newRow("item, to none") << 1 << -1 << -1 << QList<int>{-1};
        QTest::newRow("item, to an index past the items") << 2 << 9 << -1 << QList<int>{-1};
    }

    void SetItemIndex() {
        QFETCH(int, start);
        QFETCH(int, index);
        QFETCH(int, selected);
        QFETCH(QList<int>, reported);
        TRadioGroup group(QStringLiteral("Skupina"));
        group.resize(160, 90);
        group.SetItems({"a", "b", "c"});
        group.SetItemIndex(start);
        QCOMPARE(group.ItemIndex(), start);

        QSignalSpy changes(&group, &TRadioGroup::ItemIndexChanged);
        group.SetItemIndex(index);
        QCOMPARE(group.ItemIndex(), selected);
        QList<int> seen;
        for (const QList<QVariant>& change : changes) {
            seen.append(change.at(0).toInt());
        }
        QCOMPARE(seen, reported);
        for (int item = 0; item < group.ItemCount(); ++item) {
            QCOMPARE(group.Item(item)->isChecked(), item == selected);
        }
    }
};

}  // namespace vetrolan

VETROLAN_UI_TEST_MAIN(vetrolan::TRadioGroupTest)
#include "radio_group_test.moc"
