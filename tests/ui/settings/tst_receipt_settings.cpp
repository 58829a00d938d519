#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "test_support.h"
#include "ui/receipts/receipt_printer.h"
#include "ui/settings/receipt_settings_model.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "view_model_inputs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QPageSize mm(double width, double height) {
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// The print queues of a counter: an office printer, a receipt printer of 80 mm rolls and one
// of 58 mm, as their drivers describe them. `names` may be changed to add or remove some.
struct Queues {
    QStringList names{u"Office"_qs, u"Counter roll"_qs, u"Bar 58"_qs};

    PrintQueues queues() {
        return {[this] { return names; },
                [](const QString &queue) {
                    QueuePaper paper;
                    paper.anySize = false;
                    if (queue == u"Office")
                        paper.defaultSize = QPageSize(QPageSize::A4);
                    else if (queue == u"Counter roll")
                        paper.defaultSize = mm(80, 3276);
                    else if (queue == u"Bar 58")
                        paper.defaultSize = mm(58, 297);
                    return paper;
                }};
    }
};

struct Settings {
    QTemporaryDir dir;
    std::shared_ptr<SettingsStore> store =
        await(SettingsStore::load(dir.filePath(u"settings.json"_qs)));
    OptionalTextSetting printer{store, settings::keys::receiptPrinter};
    TextSetting paper{store, settings::keys::receiptPaper};
    BoolSetting autoPrint{store, settings::keys::receiptAutoPrint};
    LanguageManager language;
    Queues queues;

    Settings() { language.setLanguage(u"en"_qs); }

    std::unique_ptr<ReceiptSettingsModel> open() {
        auto model = std::make_unique<ReceiptSettingsModel>();
        model->setQueues(queues.queues());
        withInputs(*model, {{"printerSetting", &printer},
                            {"paperSetting", &paper},
                            {"autoPrintSetting", &autoPrint},
                            {"language", &language}});
        return model;
    }
};

QStringList field(const QVariantList &items, const char *name) {
    QStringList values;
    for (const QVariant &item : items) values << item.toMap().value(name).toString();
    return values;
}

void unlockedAtStart(SettingsStore &s) {
    s.setBool(u"start_locked"_qs, false);
}

}  // namespace

class TstReceiptSettings : public QObject {
    Q_OBJECT
private slots:
    void offersTheQueuesOfThisComputer();
    void aChosenQueueBringsItsPaper_data();
    void aChosenQueueBringsItsPaper();
    void aQueueGoneStaysChosenAndIsSaid();
    void noQueueAtAll();
    void printingAfterCheckoutNeedsAPrinter();
    void choosingByClicks();
};

void TstReceiptSettings::offersTheQueuesOfThisComputer() {
    Settings settings;
    const auto model = settings.open();
    QCOMPARE(field(model->printerItems(), "value"),
             (QStringList{QString(), u"Office"_qs, u"Counter roll"_qs, u"Bar 58"_qs}));
    QCOMPARE(field(model->printerItems(), "label").first(), u"Ask when printing"_qs);
    QCOMPARE(model->printer(), QString());
    QCOMPARE(model->paper(), u"a4"_qs);
    QCOMPARE(model->printerNote(), QString());
    QCOMPARE(field(ReceiptSettingsModel::paperItems(), "value"),
             (QStringList{u"58mm"_qs, u"80mm"_qs, u"a4"_qs}));
    // The labels follow the language.
    QSignalSpy changed(model.get(), &ReceiptSettingsModel::printerItemsChanged);
    settings.language.setLanguage(u"de"_qs);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field(model->printerItems(), "label").first(), u"Beim Drucken fragen"_qs);
}

void TstReceiptSettings::aChosenQueueBringsItsPaper_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("paper");
    QTest::newRow("a receipt printer of 80 mm rolls") << u"Counter roll"_qs << u"80mm"_qs;
    QTest::newRow("a receipt printer of 58 mm rolls") << u"Bar 58"_qs << u"58mm"_qs;
    QTest::newRow("an office printer") << u"Office"_qs << u"a4"_qs;
}

void TstReceiptSettings::aChosenQueueBringsItsPaper() {
    QFETCH(QString, queue);
    QFETCH(QString, paper);
    Settings settings;
    settings.paper.set(u"58mm"_qs == paper ? u"a4"_qs : u"58mm"_qs);
    const auto model = settings.open();

    model->choosePrinter(queue);
    QCOMPARE(settings.printer.value(), std::optional(queue));
    QCOMPARE(settings.paper.value(), paper);
    QCOMPARE(model->paper(), paper);
    // The paper chosen after it stays, also when the same queue is chosen again.
    model->choosePaper(u"80mm"_qs == paper ? u"a4"_qs : u"80mm"_qs);
    const QString own = settings.paper.value();
    QVERIFY(own != paper);
    model->choosePrinter(queue);
    QCOMPARE(settings.paper.value(), own);
    // A paper the printing does not know changes nothing.
    model->choosePaper(u"76mm"_qs);
    QCOMPARE(settings.paper.value(), own);
    // "Ask when printing" forgets the queue.
    model->choosePrinter(QString());
    QCOMPARE(settings.printer.value(), std::nullopt);
    QCOMPARE(model->printer(), QString());
}

void TstReceiptSettings::aQueueGoneStaysChosenAndIsSaid() {
    Settings settings;
    settings.printer.set(u"Old roll"_qs);
    const auto model = settings.open();
    QVERIFY(model->printerMissing());
    QCOMPARE(model->printer(), u"Old roll"_qs);
    QCOMPARE(field(model->printerItems(), "value").last(), u"Old roll"_qs);
    QCOMPARE(field(model->printerItems(), "label").last(), u"Old roll (not available)"_qs);
    QVERIFY2(
        model->printerNote().startsWith(u"The printer “\u2068Old roll\u2069” is not available"_qs),
        qPrintable(model->printerNote()));
    QVERIFY(model->canAutoPrint());

    // It is back (CUPS restarted): listed once, as any other.
    settings.queues.names.append(u"Old roll"_qs);
    model->refreshPrinters();
    QVERIFY(!model->printerMissing());
    QCOMPARE(model->printerNote(), QString());
    QCOMPARE(field(model->printerItems(), "value").count(u"Old roll"_qs), 1);
}

void TstReceiptSettings::noQueueAtAll() {
    Settings settings;
    settings.queues.names.clear();
    const auto model = settings.open();
    QCOMPARE(field(model->printerItems(), "value"), QStringList{QString()});
    QVERIFY2(model->printerNote().startsWith(u"No printer is set up on this computer."_qs),
             qPrintable(model->printerNote()));
}

void TstReceiptSettings::printingAfterCheckoutNeedsAPrinter() {
    Settings settings;
    const auto model = settings.open();
    QVERIFY(!model->canAutoPrint());
    QVERIFY(!model->autoPrint());
    model->choosePrinter(u"Counter roll"_qs);
    QVERIFY(model->canAutoPrint());
    model->setAutoPrint(true);
    QCOMPARE(settings.autoPrint.value(), true);
    QVERIFY(model->autoPrint());
    model->setAutoPrint(false);
    QCOMPARE(settings.autoPrint.value(), false);
}

// The admin opens the receipts group, picks the 80 mm receipt printer from the list, then
// 58 mm paper, and switches printing after checkout on.
void TstReceiptSettings::choosingByClicks() {
    UiVenue venue(unlockedAtStart);
    UiDriver ui(venue);
    QVERIFY(venue.waitFor(u"homeShell"_qs));
    QVERIFY(ui.clickWhenShown(u"nav_navSettings"_qs));
    QVERIFY(ui.clickWhenShown(u"settingsGroup_receipts"_qs));
    QQuickItem *group = venue.waitFor(u"receiptsGroup"_qs);
    QVERIFY(group);
    auto *model = qobject_cast<ReceiptSettingsModel *>(group->property("model").value<QObject *>());
    QVERIFY(model);
    // The queues this computer would list (it has none).
    Queues queues;
    model->setQueues(queues.queues());
    model->refreshPrinters();
    // Printing after checkout waits for a printer.
    QQuickItem *autoPrint = ui.waitStill(u"settingsReceiptAutoPrint"_qs);
    QVERIFY(autoPrint);
    QVERIFY(!autoPrint->isEnabled());

    QVERIFY(ui.clickWhenShown(u"settingsReceiptPrinter"_qs));
    QVERIFY(ui.clickWhenShown(u"miniDropdownEntry2"_qs));
    QTRY_COMPARE(venue.state->receiptPrinterProvider()->value(), std::optional(u"Counter roll"_qs));
    QCOMPARE(venue.state->receiptPaperProvider()->value(), u"80mm"_qs);
    QTRY_VERIFY(!venue.find(u"miniDropdownEntry2"_qs));  // the list closed on the choice
    QVERIFY(ui.clickWhenShown(u"settingsReceiptPaper_58mm"_qs));
    QTRY_COMPARE(venue.state->receiptPaperProvider()->value(), u"58mm"_qs);
    QTRY_VERIFY(autoPrint->isEnabled());
    venue.click(autoPrint);
    QTRY_COMPARE(venue.state->receiptAutoPrintProvider()->value(), true);
    // Remembered for the next run.
    QCOMPARE(venue.store->getString(u"receipt_printer"_qs), std::optional(u"Counter roll"_qs));
    QCOMPARE(venue.store->getString(u"receipt_paper"_qs), std::optional(u"58mm"_qs));
    QCOMPARE(venue.store->getBool(u"receipt_print_after_checkout"_qs), std::optional(true));
}

QTEST_MAIN(TstReceiptSettings)
#include "tst_receipt_settings.moc"
