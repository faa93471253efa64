<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesignerWindow</name>
    <message>
        <location filename="../segdisplay/styledesigner/DesignerWindow.cpp" line="+45"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Properties...</source>
        <translation>&amp;Eigenschaften …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style &amp;Library...</source>
        <translation>Stil&amp;bibliothek …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run</source>
        <translation>&amp;Laufen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Glintar...</source>
        <translation>Ü&amp;ber Glintar …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Design mode: F4 opens the property pages, F5 runs the timers.</source>
        <translation>Entwurfsmodus: F4 öffnet die Eigenschaftsseiten, F5 lässt die Zeitgeber laufen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+7"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Can not open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a Glintar form: %2</source>
        <translation>%1 ist kein Glintar-Formular: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not save %1: %2</source>
        <translation>%1 lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open form</source>
        <translation>Formular öffnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save form</source>
        <translation>Formular speichern</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Run mode: the blink and clock timers tick.</source>
        <translation>Laufmodus: Blink- und Uhrzeitgeber laufen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design mode: the timers are still.</source>
        <translation>Entwurfsmodus: Die Zeitgeber stehen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - Glintar designer</source>
        <translation>%1 – Glintar-Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>glintar::FrmAbout</name>
    <message>
        <location filename="../segdisplay/pages/FrmAbout.cpp" line="+13"/>
        <source>About Glintar</source>
        <translation>Über Glintar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;h3&gt;Glintar %1&lt;/h3&gt;&lt;p&gt;A seven-segment LED display: a number, the time and date, or a short text, with blinking, captions, a background picture and a bevelled frame.&lt;/p&gt;&lt;p&gt;Made by the Orvane developers for the Orvane DDS VFO front panel, and free for any Qt program that wants a display that looks like one.&lt;/p&gt;&lt;p&gt;Styles are kept in the library file &lt;tt&gt;Glintar.varnok&lt;/tt&gt;; the Library page saves, applies, exports and imports them.&lt;/p&gt;&lt;p&gt;Glintar is free software under the GNU Lesser General Public License, version 3 or later (LGPL-3.0-or-later), and comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glintar %1&lt;/h3&gt;&lt;p&gt;Eine Siebensegment-LED-Anzeige: eine Zahl, Uhrzeit und Datum oder ein kurzer Text, mit Blinken, Beschriftungen, einem Hintergrundbild und einem abgeschrägten Rahmen.&lt;/p&gt;&lt;p&gt;Von den Orvane-Entwicklern für die Frontplatte des Orvane-DDS-VFO gemacht, und frei für jedes Qt-Programm, das eine Anzeige braucht, die wie eine aussieht.&lt;/p&gt;&lt;p&gt;Stile liegen in der Bibliotheksdatei &lt;tt&gt;Glintar.varnok&lt;/tt&gt;; die Seite Bibliothek speichert, übernimmt, exportiert und importiert sie.&lt;/p&gt;&lt;p&gt;Glintar ist freie Software unter der GNU Lesser General Public License, Version 3 oder später (LGPL-3.0-or-later), und kommt ohne jede Gewährleistung.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>glintar::PageBackGround</name>
    <message>
        <location filename="../segdisplay/pages/PageBackGround.cpp" line="+29"/>
        <source>Back colour:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back picture:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer line style:</source>
        <translation>Stil der äußeren Linie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inner line style:</source>
        <translation>Stil der inneren Linie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outer line width:</source>
        <translation>Breite der äußeren Linie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inner line width:</source>
        <translation>Breite der inneren Linie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Border width:</source>
        <translation>Randbreite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Border light:</source>
        <translation>Rand hell:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Border shadow:</source>
        <translation>Rand Schatten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Border colour:</source>
        <translation>Randfarbe:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Can not load the picture %1: %2</source>
        <translation>Das Bild %1 lässt sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>glintar::PageCaption</name>
    <message>
        <location filename="../segdisplay/pages/PageCaption.cpp" line="+21"/>
        <source>Caption count:</source>
        <translation>Anzahl Beschriftungen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Captions</source>
        <translation>Beschriftungen</translation>
    </message>
</context>
<context>
    <name>glintar::PageFont</name>
    <message>
        <location filename="../segdisplay/pages/PageFont.cpp" line="+20"/>
        <source>Font count:</source>
        <translation>Anzahl Schriften:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font Sample:</source>
        <translation>Schriftprobe:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
</context>
<context>
    <name>glintar::PageGeneral</name>
    <message>
        <location filename="../segdisplay/pages/PageGeneral.cpp" line="+31"/>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Adjust mode:</source>
        <translation>Anpassung:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LED type:</source>
        <translation>LED-Art:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date type:</source>
        <translation>Datumsform:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LED count:</source>
        <translation>Anzahl LEDs:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decimals:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Italic angle:</source>
        <translation>Neigungswinkel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blink rate (ms):</source>
        <translation>Blinktakt (ms):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlinkEnabled</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LeadingZeros</source>
        <translation>Führende Nullen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED on colour:</source>
        <translation>Farbe LED an:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LED off colour:</source>
        <translation>Farbe LED aus:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Value/AlphaText:</source>
        <translation>Wert/Text:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>glintar::PageLed</name>
    <message>
        <location filename="../segdisplay/pages/PageLed.cpp" line="+15"/>
        <source>LED size:</source>
        <translation>LED-Größe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LED X:</source>
        <translation>LED X:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LED Y:</source>
        <translation>LED Y:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Segment width:</source>
        <translation>Segmentbreite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Segment separation:</source>
        <translation>Segmentabstand:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point size:</source>
        <translation>Punktgröße:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point X offset:</source>
        <translation>Punktversatz X:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point Y offset:</source>
        <translation>Punktversatz Y:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leds</source>
        <translation>LEDs</translation>
    </message>
</context>
<context>
    <name>glintar::PageLibrary</name>
    <message>
        <location filename="../segdisplay/pages/PageLibrary.cpp" line="+37"/>
        <source>Can not recognise file format %1</source>
        <translation>Das Dateiformat von %1 ist unbekannt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Styles (double-click to apply):</source>
        <translation>Stile (Doppelklick übernimmt):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Library: %1</source>
        <translation>Bibliothek: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+60"/>
        <location line="+8"/>
        <location line="+78"/>
        <location line="+5"/>
        <location line="+10"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message numerus="yes">
        <location line="-167"/>
        <source>The library %1 is damaged after the style &quot;%2&quot;: %n byte(s) there cannot be read as styles. The styles before them are listed and can be applied; Add, Modify and Delete leave the library as it is until the file is mended or replaced.</source>
        <translation>
            <numerusform>Die Bibliothek %1 ist nach dem Stil „%2“ beschädigt: %n Byte dort lässt sich nicht als Stil lesen. Die Stile davor sind aufgeführt und lassen sich übernehmen; Hinzufügen, Ändern und Löschen lassen die Bibliothek unverändert, bis die Datei repariert oder ersetzt ist.</numerusform>
            <numerusform>Die Bibliothek %1 ist nach dem Stil „%2“ beschädigt: %n Bytes dort lassen sich nicht als Stile lesen. Die Stile davor sind aufgeführt und lassen sich übernehmen; Hinzufügen, Ändern und Löschen lassen die Bibliothek unverändert, bis die Datei repariert oder ersetzt ist.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create?</source>
        <translation>Anlegen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 does not exist 
Are you sure to create it?</source>
        <translation>%1 gibt es nicht.
Soll die Datei angelegt werden?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is not written, so that nothing in it is lost.</source>
        <translation>Sie wird nicht geschrieben, damit nichts darin verloren geht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+83"/>
        <source>Can not write %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Modify?</source>
        <translation>Ändern?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure to modify this item?</source>
        <translation>Soll dieser Eintrag wirklich geändert werden?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure to delete this item?</source>
        <translation>Soll dieser Eintrag wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Varnok ActiveX Config File(*.varnok)</source>
        <translation>Varnok-Stildatei (*.varnok)</translation>
    </message>
</context>
<context>
    <name>glintar::PageVarnok</name>
    <message>
        <location filename="../segdisplay/pages/PageVarnok.cpp" line="+24"/>
        <source>About Glintar...</source>
        <translation>Über Glintar …</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Varnok</source>
        <translation>Varnok</translation>
    </message>
</context>
<context>
    <name>glintar::PropertyPages</name>
    <message>
        <location filename="../segdisplay/pages/PropertyPages.cpp" line="+24"/>
        <source>Glintar Properties</source>
        <translation>Eigenschaften von Glintar</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <location filename="../panel/help/AboutBox.cpp" line="+14"/>
        <source>Orvane V%1</source>
        <translation>Orvane V%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The front panel for AD9850 and AD9851 DDS VFOs.</source>
        <translation>Die Frontplatte für DDS-VFOs mit AD9850 und AD9851.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvane is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); its display widget libglintar is under the GNU Lesser General Public License, version 3 or later (LGPL-3.0-or-later). There is no warranty.</source>
        <translation>Orvane ist freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later); seine Anzeige libglintar steht unter der GNU Lesser General Public License, Version 3 oder später (LGPL-3.0-or-later). Es gibt keine Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>orvane::BandDialog</name>
    <message>
        <location filename="../bands/BandDialog.cpp" line="+112"/>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+122"/>
        <source>Start Frequency</source>
        <translation>Startfrequenz</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+120"/>
        <source>End Frequency</source>
        <translation>Endfrequenz</translation>
    </message>
    <message>
        <location line="-115"/>
        <location line="+118"/>
        <source>VFO Correction</source>
        <translation>VFO-Korrektur</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+7"/>
        <source>(+/-)</source>
        <translation>(+/-)</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+115"/>
        <source>Offset VFO</source>
        <translation>VFO-Versatz</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Hz IF</source>
        <translation>Hz ZF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a Positive offset for L.O. ABOVE, or a negative offset for L.O. BELOW.</source>
        <translation>Positiver Versatz für einen Oszillator OBERHALB, negativer für einen Oszillator UNTERHALB.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1: &quot;%2&quot; is out of range. Enter a whole number of hertz from %3 to %4. Nothing was saved.</source>
        <translation>%1: „%2“ liegt außerhalb. Bitte eine ganze Zahl Hertz von %3 bis %4 eingeben. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Band %1 was not saved: %2
Its file keeps what it held before.</source>
        <translation>Band %1 wurde nicht gespeichert: %2
Seine Datei behält ihren bisherigen Inhalt.</translation>
    </message>
</context>
<context>
    <name>orvane::BandMenus</name>
    <message>
        <location filename="../panel/menus/BandMenus.cpp" line="+25"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Band #%1</source>
        <translation>Band Nr. %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Delete This Band</source>
        <translation>Dieses Band löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Band %1?</source>
        <translation>Band %1 löschen?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 to %3 Hz</source>
        <translation>%1: %2 bis %3 Hz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Create Bands</source>
        <translation>Bänder anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no band yet. Create these amateur bands, one to a slot? Band &gt; Edit changes them later.</source>
        <translation>Es gibt noch kein Band. Diese Amateurfunkbänder anlegen, eines je Platz? Band &gt; Bearbeiten ändert sie später.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>orvane::CalibrationAssistant</name>
    <message>
        <location filename="../panel/calibration/CalibrationAssistant.cpp" line="+71"/>
        <source>Calibrate the Reference</source>
        <translation>Referenz kalibrieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In use: %1 Hz (nominal %2 Hz). Switch the panel on and connect the card&apos;s output to what you measure with.</source>
        <translation>In Gebrauch: %1 Hz (Nennwert %2 Hz). Die Frontplatte einschalten und den Ausgang der Karte mit dem Messgerät verbinden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Counter</source>
        <translation>&amp;Zähler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Known station</source>
        <translation>&amp;Bekannter Sender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;WSJT-X FreqCal</source>
        <translation>&amp;WSJT-X FreqCal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+103"/>
        <source>Put out</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Output (Hz):</source>
        <translation>Ausgabe (Hz):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what the counter shows, in Hz</source>
        <translation>was der Zähler anzeigt, in Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter reads (Hz):</source>
        <translation>Zähler zeigt (Hz):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type the output frequency in hertz, above 0.</source>
        <translation>Bitte die Ausgabefrequenz in Hertz eingeben, größer als 0.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Put out a frequency, read it on a counter to 0.001 Hz and type the reading. A second reading at another frequency checks the first.</source>
        <translation>Eine Frequenz ausgeben, mit einem Zähler auf 0,001 Hz genau ablesen und den Wert eingeben. Eine zweite Messung auf einer anderen Frequenz prüft die erste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+108"/>
        <source>Work out the reference</source>
        <translation>Referenz berechnen</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Put the frequency out first, then type what the counter reads.</source>
        <translation>Zuerst die Frequenz ausgeben, dann eingeben, was der Zähler anzeigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reading must be a frequency in hertz above 0, like 10000472.980.</source>
        <translation>Der Messwert muss eine Frequenz in Hertz über 0 sein, etwa 10000472.980 (mit Punkt).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The second reading gives %1 Hz, %2 ppb from the first.</source>
        <translation>Die zweite Messung ergibt %1 Hz, %2 ppb gegenüber der ersten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Listen to the station and to the card together. Put out the station&apos;s frequency and tune in fine steps to zero beat, or type the beat note you hear and which side of the station the card is.</source>
        <translation>Den Sender und die Karte zusammen hören. Die Frequenz des Senders ausgeben und in feinen Schritten auf Schwebungsnull abstimmen, oder den gehörten Schwebungston eingeben und auf welcher Seite des Senders die Karte liegt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another station</source>
        <translation>Anderer Sender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its frequency (Hz):</source>
        <translation>Seine Frequenz (Hz):</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+41"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Tune:</source>
        <translation>Abstimmen:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>card above the station</source>
        <translation>Karte über dem Sender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>card below the station</source>
        <translation>Karte unter dem Sender</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beat note (Hz, 0 at zero beat):</source>
        <translation>Schwebungston (Hz, 0 bei Schwebungsnull):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type the station&apos;s frequency in hertz, above 0.</source>
        <translation>Bitte die Frequenz des Senders in Hertz eingeben, größer als 0.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Put the station&apos;s frequency out first and tune to it.</source>
        <translation>Zuerst die Frequenz des Senders ausgeben und darauf abstimmen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The station&apos;s frequency must be above 0 Hz and the beat note 0 Hz or more.</source>
        <translation>Die Frequenz des Senders muss über 0 Hz liegen und der Schwebungston bei 0 Hz oder mehr.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Run WSJT-X&apos;s FreqCal mode over several stations with the card as its receiver&apos;s oscillator, then read the fmt.all file it wrote. The slope of the offsets against frequency is the reference&apos;s error.</source>
        <translation>Den FreqCal-Modus von WSJT-X über mehrere Sender laufen lassen, mit der Karte als Oszillator des Empfängers, dann die dabei geschriebene Datei fmt.all einlesen. Die Steigung der Ablagen über der Frequenz ist der Fehler der Referenz.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Einlesen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FreqCal measurements</source>
        <translation>FreqCal-Messungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FreqCal files (*.all);;All (*)</source>
        <translation>FreqCal-Dateien (*.all);;Alle (*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no file %1.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>All the stations are on one frequency; a slope needs two frequencies.</source>
        <translation>Alle Sender liegen auf einer Frequenz; eine Steigung braucht zwei Frequenzen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 MHz: %2 Hz  </source>
        <translation>%1 MHz: %2 Hz  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slope %1 ± %2 ppm, intercept %3 ± %4 Hz, scatter %5 Hz over %6 stations.
The intercept is an offset of the receiver (its dial or BFO), not of the reference: it stays with WSJT-X.
Residuals: %7</source>
        <translation>Steigung %1 ± %2 ppm, Achsenabschnitt %3 ± %4 Hz, Streuung %5 Hz über %6 Sender.
Der Achsenabschnitt ist eine Ablage des Empfängers (seiner Skala oder des BFO), nicht der Referenz: Er bleibt bei WSJT-X.
Residuen: %7</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>That gives a reference of %1 Hz, %2 ppm from the nominal %3 Hz: more than %4 ppm is a misreading, not the crystal. Nothing was changed.</source>
        <translation>Das ergäbe eine Referenz von %1 Hz, %2 ppm vom Nennwert %3 Hz entfernt: Mehr als %4 ppm ist ein Ablesefehler, nicht der Quarz. Nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 MHz %2 Hz  </source>
        <translation>%1 MHz %2 Hz  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> ± %1 Hz</source>
        <translation> ± %1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New reference %1 Hz%2, %3 ppm against the nominal.
It moves the output by: %4</source>
        <translation>Neue Referenz %1 Hz%2, %3 ppm gegenüber dem Nennwert.
Die Ausgabe verschiebt sich um: %4</translation>
    </message>
</context>
<context>
    <name>orvane::CalibrationMenu</name>
    <message>
        <location filename="../panel/calibration/CalibrationMenu.cpp" line="+19"/>
        <source>Calibrate &amp;Reference...</source>
        <translation>Referenz &amp;kalibrieren …</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The stored reference calibration &quot;%1&quot; is not a frequency within %2 ppm of the %3 Hz clock; the nominal clock is used, and the setting is left as it is.</source>
        <translation>Die gespeicherte Referenzkalibrierung „%1“ ist keine Frequenz innerhalb von %2 ppm um den Takt von %3 Hz; der Nenntakt wird verwendet, und die Einstellung bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ref %1%2 ppm</source>
        <translation>Ref %1%2 ppm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The reference calibration (%1 Hz) belongs to another crystal and has been removed.</source>
        <translation>Die Referenzkalibrierung (%1 Hz) gehört zu einem anderen Quarz und wurde entfernt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference calibration</source>
        <translation>Referenzkalibrierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference was measured as %1 Hz on the crystal used before. Is that still the crystal on the card?</source>
        <translation>Die Referenz wurde mit dem bisherigen Quarz zu %1 Hz gemessen. Ist das noch der Quarz auf der Karte?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Switch the panel on first: the card is off.</source>
        <translation>Zuerst die Frontplatte einschalten: Die Karte ist aus.</translation>
    </message>
</context>
<context>
    <name>orvane::ChoiceMenu</name>
    <message>
        <location filename="../panel/model/MenuChoices.h" line="+23"/>
        <source>&amp;1 Sec.</source>
        <translation>&amp;1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;2 Sec.</source>
        <translation>&amp;2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;3 Sec.</source>
        <translation>&amp;3 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;4 Sec.</source>
        <translation>&amp;4 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;5 Sec.</source>
        <translation>&amp;5 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;6 Sec.</source>
        <translation>&amp;6 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;7 Sec.</source>
        <translation>&amp;7 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;8 Sec.</source>
        <translation>&amp;8 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;9 Sec.</source>
        <translation>&amp;9 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;10 Sec.</source>
        <translation>1&amp;0 s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;1 Hz</source>
        <translation>&amp;1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;10 Hz</source>
        <translation>1&amp;0 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;100 Hz</source>
        <translation>10&amp;0 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;1 kHz</source>
        <translation>1 &amp;kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;10 kHz</source>
        <translation>10 k&amp;Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;100 kHz</source>
        <translation>100 kH&amp;z</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Sweep Step/1 msec</source>
        <translation>&amp;Wobbelschritt/1 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sweep Step/10 msec</source>
        <translation>&amp;Wobbelschritt/10 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sweep Step/100 msec</source>
        <translation>&amp;Wobbelschritt/100 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sweep Step/250 msec</source>
        <translation>&amp;Wobbelschritt/250 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sweep Step/500 msec</source>
        <translation>&amp;Wobbelschritt/500 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sweep Step/1 sec</source>
        <translation>&amp;Wobbelschritt/1 s</translation>
    </message>
    <message>
        <location filename="../panel/window/FrontPanel.cpp" line="+333"/>
        <source>&amp;Memory Scan Dwell Time</source>
        <translation>&amp;Verweilzeit beim Speicherdurchlauf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>R&amp;ate</source>
        <translation>&amp;Takt</translation>
    </message>
</context>
<context>
    <name>orvane::ConfApp</name>
    <message>
        <location filename="../bands/BandDialog.cpp" line="+18"/>
        <source>Configure Band #</source>
        <translation>Band einrichten Nr. </translation>
    </message>
</context>
<context>
    <name>orvane::DisplayControl</name>
    <message>
        <location filename="../panel/window/DisplayControl.cpp" line="+65"/>
        <source>Frequency %1</source>
        <translation>Frequenz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency display, no band yet</source>
        <translation>Frequenzanzeige, noch kein Band</translation>
    </message>
</context>
<context>
    <name>orvane::EditApp</name>
    <message>
        <location filename="../bands/BandDialog.cpp" line="+7"/>
        <source>Edit Band #</source>
        <translation>Band bearbeiten Nr. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. Edit Band #%2 shows the band as Orvane last held it.</source>
        <translation>%1. Band bearbeiten Nr. %2 zeigt das Band, wie Orvane es zuletzt hatte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Offset %1 Hz</source>
        <translation>Versatz %1 Hz</translation>
    </message>
</context>
<context>
    <name>orvane::FitPlot</name>
    <message>
        <location filename="../panel/calibration/FitPlot.cpp" line="+13"/>
        <source>Offsets heard against dial frequency, with the fitted line</source>
        <translation>Gehörte Ablagen über der Skalenfrequenz, mit der Ausgleichsgeraden</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+1"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+%1 Hz</source>
        <translation>+%1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-%1 Hz</source>
        <translation>-%1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 MHz</source>
        <translation>0 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
</context>
<context>
    <name>orvane::FrontPanel</name>
    <message>
        <location filename="../panel/window/FrontPanel.cpp" line="-267"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep step and rate</source>
        <translation>Wobbelschritt und -takt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuning step</source>
        <translation>Abstimmschritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Out of range</source>
        <translation>Außerhalb des Bandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory cell</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency offset</source>
        <translation>Frequenzversatz</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>No band yet: Band &gt; New creates one</source>
        <translation>Noch kein Band: Band &gt; Neu legt eines an</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Tuning word</source>
        <translation>Abstimmwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial load word</source>
        <translation>Serielles Ladewort</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Display, switched off</source>
        <translation>Anzeige, ausgeschaltet</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Click to Turn Orvane On/Off</source>
        <translation>Klicken schaltet Orvane ein oder aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggles between Active and Standby</source>
        <translation>Wechselt zwischen Aktiv und Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to Scan Memory Cells</source>
        <translation>Klicken durchläuft die Speicherplätze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to Sweep Frequency</source>
        <translation>Klicken wobbelt die Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to Enable/Disable Memory Selection</source>
        <translation>Klicken schaltet die Speicherwahl ein oder aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to Begin Transfer to Memory</source>
        <translation>Klicken beginnt das Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left Click to Increase Step, Right Click to Decrease Step</source>
        <translation>Linksklick vergrößert den Schritt, Rechtsklick verkleinert ihn</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Band</source>
        <translation>&amp;Band</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Tuning Word</source>
        <translation>&amp;Abstimmwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Binary Word</source>
        <translation>&amp;Binärwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frequency Offset</source>
        <translation>&amp;Frequenzversatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AutoHide</source>
        <translation>Automatisch minimieren</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Sweep</source>
        <translation>&amp;Wobbeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Range</source>
        <translation>&amp;Bereich</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orvane Help</source>
        <translation>&amp;Orvane-Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Orvane</source>
        <translation>Ü&amp;ber Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::HelpFindBar</name>
    <message>
        <location filename="../panel/help/HelpFindBar.cpp" line="+18"/>
        <source>Find in the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>orvane::HelpForm</name>
    <message>
        <location filename="../panel/help/HelpForm.cpp" line="+54"/>
        <source>Orvane Help</source>
        <translation>Orvane-Hilfe</translation>
    </message>
</context>
<context>
    <name>orvane::MemoryUnit</name>
    <message>
        <location filename="../panel/units/MemoryUnit.cpp" line="+28"/>
        <source>Memory select</source>
        <translation>Speicherwahl</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Memory select off</source>
        <translation>Speicherwahl aus</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Write to memory</source>
        <translation>In den Speicher schreiben</translation>
    </message>
</context>
<context>
    <name>orvane::PanelModel</name>
    <message>
        <location filename="../panel/model/DisplayRegister.cpp" line="+43"/>
        <location line="+3"/>
        <source>Out of Range</source>
        <translation>Nicht im Band</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not sent to the synthesizer (%1): it keeps its last frequency.</source>
        <translation>Nicht an den Synthesizer gesendet (%1): Er behält seine letzte Frequenz.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not sent to the synthesizer while its port could not be reached: %1 more loads.</source>
        <translation>Nicht an den Synthesizer gesendet, solange sein Anschluss nicht erreichbar war: %1 weitere Ladevorgänge.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Offset = 0 Hz</source>
        <translation>Versatz = 0 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset = %1 Hz</source>
        <translation>Versatz = %1 Hz</translation>
    </message>
    <message>
        <location filename="../panel/model/PanelModel.cpp" line="+17"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 1Hz</source>
        <translation>Schritt 1Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Step 10 Hz</source>
        <translation> Schritt 10 Hz</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>The frequency does not fit a memory cell; nothing was stored.</source>
        <translation>Die Frequenz passt in keinen Speicherplatz; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Offset %1 Hz</source>
        <translation>Versatz %1 Hz</translation>
    </message>
    <message>
        <location filename="../panel/model/StepTable.h" line="+19"/>
        <source>Step 10 Hz</source>
        <translation>Schritt 10 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 100 Hz</source>
        <translation>Schritt 100 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 1 kHz</source>
        <translation>Schritt 1 kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 10 kHz</source>
        <translation>Schritt 10 kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 100 kHz</source>
        <translation>Schritt 100 kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 1 MHz</source>
        <translation>Schritt 1 MHz</translation>
    </message>
</context>
<context>
    <name>orvane::PanelWindow</name>
    <message>
        <location filename="../panel/units/BandCaption.h" line="+19"/>
        <source>%1 — Orvane</source>
        <translation>%1 — Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::PortDialog</name>
    <message>
        <location filename="../panel/menus/PortDialog.cpp" line="+29"/>
        <location line="+12"/>
        <source>Serial data</source>
        <translation>Serielle Daten</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Word clock W_CLK</source>
        <translation>Worttakt W_CLK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency update FQ_UD</source>
        <translation>Frequenzübernahme FQ_UD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chip reset RESET (held low)</source>
        <translation>Chip-Reset RESET (auf Low gehalten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card power (high = on)</source>
        <translation>Kartenversorgung (High = an)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Band line 1</source>
        <translation>Bandleitung 1</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>Band line 2</source>
        <translation>Bandleitung 2</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>Band line 3</source>
        <translation>Bandleitung 3</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>Band line 4</source>
        <translation>Bandleitung 4</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Card power</source>
        <translation>Kartenversorgung</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (no permission: see the udev rules in the manual)</source>
        <translation> (keine Berechtigung: siehe die udev-Regeln im Handbuch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (in use)</source>
        <translation> (belegt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (cannot be opened)</source>
        <translation> (lässt sich nicht öffnen)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>USB Adapter or GPIO</source>
        <translation>USB-Adapter oder GPIO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;USB Adapter or GPIO...</source>
        <translation>&amp;USB-Adapter oder GPIO …</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>USB adapters and GPIO chips found:</source>
        <translation>Gefundene USB-Adapter und GPIO-Chips:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No USB adapter (FT232R, FT232H) and no GPIO chip found. Plug the adapter in, or run Orvane on a board with GPIO pins, and press Refresh.</source>
        <translation>Kein USB-Adapter (FT232R, FT232H) und kein GPIO-Chip gefunden. Den Adapter anstecken oder Orvane auf einer Platine mit GPIO-Pins starten und Aktualisieren drücken.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>not wired</source>
        <translation>nicht verdrahtet</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the selected port and load the displayed frequency</source>
        <translation>Den gewählten Anschluss verwenden und die angezeigte Frequenz laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Check Wiring</source>
        <translation>Verdrahtung &amp;prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold each of the card&apos;s lines high in turn on the port in use, one second each</source>
        <translation>Jede Leitung der Karte am verwendeten Anschluss der Reihe nach eine Sekunde lang auf High legen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>USB adapter %1, serial %2, bus %3%4</source>
        <translation>USB-Adapter %1, Seriennummer %2, Bus %3%4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GPIO chip %1 [%2], %3 lines%4</source>
        <translation>GPIO-Chip %1 [%2], %3 Leitungen%4</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pin map (adapter pins D0..D7):</source>
        <translation>Pinbelegung (Adapterpins D0..D7):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin map (line offsets of the chip):</source>
        <translation>Pinbelegung (Leitungsnummern des Chips):</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Each pin can carry only one line. Change the pin map and try again.</source>
        <translation>Jeder Pin kann nur eine Leitung tragen. Bitte die Pinbelegung ändern und erneut versuchen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every load needs a pin for %1. Change the pin map and try again.</source>
        <translation>Jeder Ladevorgang braucht einen Pin für %1. Bitte die Pinbelegung ändern und erneut versuchen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>In use: the simulated daughtercard, as no parallel port can be used.</source>
        <translation>In Gebrauch: die simulierte Tochterkarte, da kein Parallelport nutzbar ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use: the parallel port chosen in the Port menu.</source>
        <translation>In Gebrauch: der im Menü Anschluss gewählte Parallelport.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In use: %1</source>
        <translation>In Gebrauch: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Wiring check done: every line low again, the card&apos;s power as the panel has it, and the displayed frequency loaded.</source>
        <translation>Verdrahtungsprüfung fertig: Alle Leitungen wieder auf Low, die Versorgung der Karte wie an der Frontplatte, und die angezeigte Frequenz geladen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is high</source>
        <translation>%1 ist High</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: connector pin %2</source>
        <translation>%1: Steckerpin %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: adapter pin D%2 (%3)</source>
        <translation>%1: Adapterpin D%2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: GPIO%2 (header pin %3)</source>
        <translation>%1: GPIO%2 (Leistenpin %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: GPIO line %2</source>
        <translation>%1: GPIO-Leitung %2</translation>
    </message>
</context>
<context>
    <name>orvane::PowerUnit</name>
    <message>
        <location filename="../panel/units/PowerUnit.cpp" line="+77"/>
        <source>Not switched on (%1): the card was not reached.</source>
        <translation>Nicht eingeschaltet (%1): Die Karte wurde nicht erreicht.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Power on</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panel on; the card&apos;s supply is not switched</source>
        <translation>Frontplatte eingeschaltet; die Versorgung der Karte wird nicht geschaltet</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Power off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Panel off; the card&apos;s supply is not switched</source>
        <translation>Frontplatte ausgeschaltet; die Versorgung der Karte wird nicht geschaltet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off: the card&apos;s output is at 0 Hz, but its supply stays on, as no power line is wired.</source>
        <translation>Ausgeschaltet: Der Ausgang der Karte steht auf 0 Hz, ihre Versorgung bleibt aber eingeschaltet, da keine Versorgungsleitung angeschlossen ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off, but the card was not reached: it keeps its last frequency, and its supply stays on, as no power line is wired.</source>
        <translation>Ausgeschaltet, aber die Karte wurde nicht erreicht: Sie behält ihre letzte Frequenz, und ihre Versorgung bleibt eingeschaltet, da keine Versorgungsleitung angeschlossen ist.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Orvane: %1.</source>
        <translation>Orvane: %1.</translation>
    </message>
</context>
<context>
    <name>orvane::RangeApp</name>
    <message>
        <location filename="../panel/menus/RangeApp.cpp" line="+23"/>
        <location line="+61"/>
        <source>Sweep Range</source>
        <translation>Wobbelbereich</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Start Frequency</source>
        <translation>Startfrequenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End Frequency</source>
        <translation>Endfrequenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 frequency &quot;%2&quot; is not a whole number of hertz from -2147483648 to 2147483647.
The sweep range is unchanged.</source>
        <translation>Die %1frequenz „%2“ ist keine ganze Zahl Hertz von -2147483648 bis 2147483647.
Der Wobbelbereich bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>orvane::ReferenceOscillatorDialog</name>
    <message>
        <location filename="../panel/menus/ReferenceOscillatorDialog.cpp" line="+39"/>
        <source>Reference Oscillator</source>
        <translation>Referenzoszillator</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Xtal Frequency</source>
        <translation> Quarzfrequenz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X6</source>
        <translation>X6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>orvane::RemoteControl</name>
    <message>
        <location filename="../panel/remote/RemoteControl.cpp" line="+22"/>
        <source>&amp;Remote Control...</source>
        <translation>&amp;Fernsteuerung …</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Remote control is off.</source>
        <translation>Die Fernsteuerung ist aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Remote control is not available.</source>
        <translation> Die Fernsteuerung ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Listening on port %1 for programs on this computer and on other computers.</source>
        <translation>Wartet an Port %1 auf Programme auf diesem und auf anderen Rechnern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1 for programs on this computer.</source>
        <translation>Wartet an Port %1 auf Programme auf diesem Rechner.</translation>
    </message>
</context>
<context>
    <name>orvane::RemoteControlDialog</name>
    <message>
        <location filename="../panel/remote/RemoteControlDialog.cpp" line="+17"/>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Let station programs tune Orvane (rigctld protocol)</source>
        <translation>Stationsprogramme dürfen Orvane &amp;abstimmen (rigctld-Protokoll)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Allow other computers</source>
        <translation>Andere Rechner zulassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off: only programs on this computer can connect</source>
        <translation>Aus: Nur Programme auf diesem Rechner können sich verbinden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change band to follow station software</source>
        <translation>Band wechseln, um der Stationssoftware zu folgen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A frequency in another stored band loads that band, as Band &gt; Load does, and then tunes to it</source>
        <translation>Eine Frequenz in einem anderen gespeicherten Band lädt dieses Band, wie Band &gt; Laden, und stimmt dann darauf ab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Station software may switch the card on</source>
        <translation>Stationssoftware darf die Karte einschalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While Orvane is switched off, a frequency from station software is a click on PWR, and the power-on load sends that frequency</source>
        <translation>Solange Orvane ausgeschaltet ist, wirkt eine Frequenz der Stationssoftware wie ein Klick auf PWR, und das Laden beim Einschalten sendet diese Frequenz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Hamlib NET rigctl, localhost and the port above in WSJT-X or fldigi. While Orvane is switched off, their first frequency switches it on; without the option above they are refused until you press PWR or send the power-on command (\set_powerstat 1, as &quot;rigctl -m 2 set_powerstat 1&quot; does), which is always taken as a click on PWR. While you type a frequency on the keypad, theirs wait.</source>
        <translation>In WSJT-X oder fldigi Hamlib NET rigctl, localhost und den Port oben wählen. Solange Orvane ausgeschaltet ist, schaltet ihre erste Frequenz es ein; ohne die Option oben werden sie abgewiesen, bis PWR gedrückt oder der Einschaltbefehl gesendet wird (\set_powerstat 1, wie „rigctl -m 2 set_powerstat 1“ ihn sendet), der immer als Klick auf PWR gilt. Während eine Frequenz auf der Tastatur getippt wird, warten ihre.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TCP &amp;port:</source>
        <translation>TCP-&amp;Port:</translation>
    </message>
</context>
<context>
    <name>orvane::RemoteServer</name>
    <message>
        <location filename="../panel/remote/RemoteServer.cpp" line="+24"/>
        <source>Port %1 is already in use by another program.</source>
        <translation>Port %1 wird schon von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port %1 is reserved for the system. Choose a port above 1023.</source>
        <translation>Port %1 ist dem System vorbehalten. Bitte einen Port über 1023 wählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot listen on port %1: %2.</source>
        <translation>An Port %1 kann nicht gewartet werden: %2.</translation>
    </message>
</context>
<context>
    <name>orvane::RemoteTuning</name>
    <message>
        <location filename="../panel/units/RemoteTuning.cpp" line="+31"/>
        <source>the panel is switched off</source>
        <translation>die Frontplatte ist ausgeschaltet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a memory scan is running</source>
        <translation>ein Speicherdurchlauf läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the panel is in standby</source>
        <translation>die Frontplatte ist im Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a sweep is running</source>
        <translation>ein Wobbeldurchlauf läuft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>M&gt;V is pressed</source>
        <translation>M&gt;V ist gedrückt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>V&gt;M is choosing a memory cell</source>
        <translation>V&gt;M wählt einen Speicherplatz</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the display has nine digits</source>
        <translation>die Anzeige hat neun Stellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>you switched off; press PWR to let it tune</source>
        <translation>von Hand ausgeschaltet; PWR drücken, damit sie abstimmen darf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Station software&apos;s %1 Hz refused while you type; ENTER or CLR lets it tune</source>
        <translation>%1 Hz der Stationssoftware abgewiesen, während getippt wird; ENTER oder CLR lässt sie abstimmen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is outside the active band</source>
        <translation>sie liegt außerhalb des aktiven Bandes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no stored band holds it</source>
        <translation>kein gespeichertes Band enthält sie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the card cannot be reached (%1)</source>
        <translation>die Karte ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the card cannot make it (%1)</source>
        <translation>die Karte kann sie nicht erzeugen (%1)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switched on by station software: band %1 (%2) loaded at %3 Hz.</source>
        <translation>Von der Stationssoftware eingeschaltet: Band %1 (%2) auf %3 Hz geladen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switched on by station software at %1 Hz.</source>
        <translation>Von der Stationssoftware auf %1 Hz eingeschaltet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Band %1 (%2) loaded: station software tuned to %3 Hz.</source>
        <translation>Band %1 (%2) geladen: Die Stationssoftware stimmte auf %3 Hz ab.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Station software asked for %1 Hz: %2</source>
        <translation>Die Stationssoftware wollte %1 Hz: %2</translation>
    </message>
</context>
<context>
    <name>orvane::ScanUnit</name>
    <message>
        <location filename="../panel/units/ScanUnit.cpp" line="+37"/>
        <source>Scanning memory</source>
        <translation>Speicherdurchlauf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Scan stopped</source>
        <translation>Durchlauf angehalten</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Scan stands still: dwell time 0 ms. Choose one in Program &gt; Memory Scan Dwell Time.</source>
        <translation>Der Durchlauf steht: Verweilzeit 0 ms. Eine unter Programm &gt; Verweilzeit beim Speicherdurchlauf wählen.</translation>
    </message>
</context>
<context>
    <name>orvane::SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+210"/>
        <source>Orvane runs on with default settings where needed, and changes made now may not be kept.</source>
        <translation>Orvane läuft wo nötig mit Standardeinstellungen weiter; jetzt vorgenommene Änderungen werden womöglich nicht behalten.</translation>
    </message>
</context>
<context>
    <name>orvane::SingleInstance</name>
    <message>
        <location filename="../panel/process/SingleInstance.cpp" line="+79"/>
        <source>the settings in %1</source>
        <translation>den Einstellungen in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the bands in %1</source>
        <translation>den Bändern in %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Orvane is already running (process %1) with %2%3</source>
        <translation>Orvane läuft schon (Prozess %1) mit %2%3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; its window has been brought forward.</source>
        <translation>; sein Fenster wurde nach vorn geholt.</translation>
    </message>
</context>
<context>
    <name>orvane::SweepUnit</name>
    <message>
        <location filename="../panel/units/SweepUnit.cpp" line="+66"/>
        <source>Sweeping</source>
        <translation>Wobbeln</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep stopped</source>
        <translation>Wobbeln angehalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sweep stands still: rate 0 ms a step. Choose one in Program &gt; Sweep &gt; Rate.</source>
        <translation>Das Wobbeln steht: Takt 0 ms je Schritt. Einen unter Programm &gt; Wobbeln &gt; Takt wählen.</translation>
    </message>
    <message>
        <location filename="../panel/model/MenuChoices.h" line="-25"/>
        <source>Sweep 1 Hz</source>
        <translation>Wobbeln 1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweep 10 Hz</source>
        <translation>Wobbeln 10 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweep 100 Hz</source>
        <translation>Wobbeln 100 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweep 1 kHz</source>
        <translation>Wobbeln 1 kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweep 10 kHz</source>
        <translation>Wobbeln 10 kHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sweep 100 kHz</source>
        <translation>Wobbeln 100 kHz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>/msec</source>
        <translation>/ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/10 msec</source>
        <translation>/10 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/100 msec</source>
        <translation>/100 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/250 msec</source>
        <translation>/250 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/500 msec</source>
        <translation>/500 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/Sec</source>
        <translation>/s</translation>
    </message>
</context>
<context>
    <name>orvane::SynthConfigMenus</name>
    <message>
        <location filename="../panel/menus/SynthConfigMenus.cpp" line="+35"/>
        <source>&amp;Port</source>
        <translation>&amp;Anschluss</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DDS Chip</source>
        <translation>&amp;DDS-Chip</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Ref Osc Frequency</source>
        <translation>&amp;Referenzfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Standard Frequency</source>
        <translation>&amp;Standardfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Custom Frequency</source>
        <translation>&amp;Eigene Frequenz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Output Mode</source>
        <translation>A&amp;usgabemodus</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Enter a crystal frequency above 0 MHz that gives a clock of at most %1 MHz.</source>
        <translation>Bitte eine Quarzfrequenz über 0 MHz eingeben, die einen Takt von höchstens %1 MHz ergibt.</translation>
    </message>
    <message>
        <location filename="../panel/model/SynthConfigMenu.cpp" line="+16"/>
        <source>Custom Frequency</source>
        <translation>Eigene Frequenz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Standard 100 MHz</source>
        <translation>Standard 100 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard 30 MHz</source>
        <translation>Standard 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard 25 MHz</source>
        <translation>Standard 25 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard 75 MHz</source>
        <translation>Standard 75 MHz</translation>
    </message>
</context>
</TS>
