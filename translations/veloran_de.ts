<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DisplayKind</name>
    <message>
        <source>Braun Tube - </source>
        <translation>Braunsche Röhre - </translation>
    </message>
    <message>
        <source>TFT/LCD - </source>
        <translation>TFT/LCD - </translation>
    </message>
    <message>
        <source>Plasma - </source>
        <translation>Plasma - </translation>
    </message>
</context>
<context>
    <name>FileToWrite</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Right: %1, within %2</source>
        <translation>Richtig: %1, auf %2 genau</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
</context>
<context>
    <name>LcdCaptions</name>
    <message>
        <source>Light Source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Polarizing Filter</source>
        <translation>Polarisationsfilter</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Liquid Crystal Layer</source>
        <translation>Flüssigkristallschicht</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>%1.%2 %</source>
        <translation>%1,%2 %</translation>
    </message>
</context>
<context>
    <name>LcdMeasurePage</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>The liquid crystal is switched fully on: it does not turn the light.</source>
        <translation>Der Flüssigkristall ist voll eingeschaltet: Er dreht das Licht nicht.</translation>
    </message>
    <message>
        <source>Front polarizer turned from crossed</source>
        <translation>Vorderer Polarisator aus der gekreuzten Stellung gedreht</translation>
    </message>
    <message>
        <source>Angle φ between its axis and the light&apos;s polarization</source>
        <translation>Winkel φ zwischen seiner Achse und der Polarisation des Lichts</translation>
    </message>
    <message>
        <source>Light behind the front polarizer</source>
        <translation>Licht hinter dem vorderen Polarisator</translation>
    </message>
    <message>
        <source>No subpixel is shown.</source>
        <translation>Kein Subpixel ist sichtbar.</translation>
    </message>
    <message>
        <source>Cell voltage (%1)</source>
        <translation>Zellspannung (%1)</translation>
    </message>
    <message>
        <source>Molecules&apos; tilt (%1)</source>
        <translation>Neigung der Moleküle (%1)</translation>
    </message>
    <message>
        <source>Remaining twist (%1)</source>
        <translation>Verbleibende Verdrillung (%1)</translation>
    </message>
    <message>
        <source>Light behind the front polarizer (%1)</source>
        <translation>Licht hinter dem vorderen Polarisator (%1)</translation>
    </message>
    <message>
        <source>Light meter</source>
        <translation>Lichtmesser</translation>
    </message>
    <message>
        <source>The light meter is off.</source>
        <translation>Der Lichtmesser ist aus.</translation>
    </message>
    <message>
        <source>Each cell is a normally white twisted-nematic cell between crossed polarizers. Its curve is an empirical one, a logistic step in the voltage fitted through two points, as data sheets give a cell: %1 V, the threshold, where the light has fallen to 90 %, and %2 V where 10 % is left; scaled so that 0 V lets all the light through and %3 V none. The track of a subpixel is the same state: the light it lets through, in whole per cent. Light shares are in per cent of the light behind the rear polarizer; the colour filter is taken as passing all of its own colour. The model draws the molecules flat in the layer (tilt 0°) and shows the voltage as untwisting; in a real cell they stand up along the field. The turn of the light and the height of the light leaving are drawn in proportion to the track, linear, not by Malus&apos;s law. With &quot;Malus&apos;s Law&quot; on, the crystal is switched fully on and turns nothing, the front polarizer turns from crossed towards parallel, and the light leaving is I₀·cos²φ, drawn so high: φ is the angle between the front polarizer&apos;s axis and the polarization of the light reaching it, 90° minus the turn.</source>
        <translation>Jede Zelle ist eine im Ruhezustand helle (normally white) verdrillt nematische Zelle zwischen gekreuzten Polarisatoren. Ihre Kennlinie ist empirisch, eine logistische Stufe in der Spannung, durch zwei Punkte gelegt, wie Datenblätter eine Zelle angeben: %1 V, die Schwelle, bei der das Licht auf 90 % gefallen ist, und %2 V, bei der 10 % übrig sind; so skaliert, dass 0 V alles Licht durchlässt und %3 V keines. Der Schieber eines Subpixels ist derselbe Zustand: das Licht, das es durchlässt, in ganzen Prozent. Lichtanteile sind in Prozent des Lichts hinter dem hinteren Polarisator angegeben; der Farbfilter gilt als durchlässig für seine ganze eigene Farbe. Das Modell zeichnet die Moleküle flach in der Schicht (Neigung 0°) und zeigt die Spannung als Aufheben der Verdrillung; in einer echten Zelle richten sie sich längs des Feldes auf. Die Drehung des Lichts und die Höhe des austretenden Lichts sind proportional zum Schieber gezeichnet, linear, nicht nach dem Gesetz von Malus. Mit „Gesetz von Malus“ ist der Kristall voll eingeschaltet und dreht nichts, der vordere Polarisator dreht sich von gekreuzt zu parallel, und das austretende Licht ist I₀·cos²φ, so hoch gezeichnet: φ ist der Winkel zwischen der Achse des vorderen Polarisators und der Polarisation des Lichts, das ihn erreicht, 90° minus die Drehung.</translation>
    </message>
    <message>
        <source>The backlight is off, so the meter reads 0 %: Turn On on Light Options LCD.</source>
        <translation>Die Hintergrundbeleuchtung ist aus, darum zeigt der Lichtmesser 0 %: Einschalten unter Lichtoptionen LCD.</translation>
    </message>
</context>
<context>
    <name>LcdMeasuring</name>
    <message>
        <source>No point without the light meter: place it behind a subpixel above.</source>
        <translation>Kein Messpunkt ohne Lichtmesser: Setzen Sie ihn oben hinter ein Subpixel.</translation>
    </message>
</context>
<context>
    <name>LcdParts</name>
    <message>
        <source>Light Source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>A transparent electrode of indium tin oxide. A thin-film transistor (TFT) beside each subpixel sets its voltage against the electrode on the other side of the liquid crystal. The model leaves out the glass plates, the transistor and the alignment layers.</source>
        <translation>Eine durchsichtige Elektrode aus Indiumzinnoxid. Ein Dünnschichttransistor (TFT) neben jedem Subpixel legt ihre Spannung gegenüber der Elektrode auf der anderen Seite des Flüssigkristalls fest. Das Modell lässt die Glasplatten, den Transistor und die Orientierungsschichten weg.</translation>
    </message>
    <message>
        <source>Liquid Crystal Layer</source>
        <translation>Flüssigkristallschicht</translation>
    </message>
    <message>
        <source>A layer a few micrometres thick of rod-shaped molecules that flow like a liquid but line up like a crystal. Grooved alignment layers on both sides twist them through 90 degrees from one side to the other, and the plane of polarization of light passing through turns along with them.</source>
        <translation>Eine wenige Mikrometer dicke Schicht stäbchenförmiger Moleküle, die wie eine Flüssigkeit fließen, sich aber wie in einem Kristall ausrichten. Geriffelte Orientierungsschichten auf beiden Seiten verdrillen sie von einer Seite zur anderen um 90 Grad, und die Schwingungsebene des durchgehenden Lichts dreht sich mit.</translation>
    </message>
    <message>
        <source>Liquid Crystal Molecules</source>
        <translation>Flüssigkristallmoleküle</translation>
    </message>
    <message>
        <source>The common transparent electrode on the front side of the liquid crystal. The voltage between it and the subpixel&apos;s own electrode makes the electric field across the crystal.</source>
        <translation>Die gemeinsame durchsichtige Elektrode auf der Vorderseite des Flüssigkristalls. Die Spannung zwischen ihr und der Elektrode des Subpixels erzeugt das elektrische Feld im Kristall.</translation>
    </message>
    <message>
        <source>The red subpixel&apos;s filter passes only the red part of the white light and absorbs the rest. Seen from a distance, the eye mixes the light of a pixel&apos;s red, green and blue subpixels into one colour.</source>
        <translation>Der Filter des roten Subpixels lässt vom weißen Licht nur den roten Anteil durch und absorbiert den Rest. Aus einiger Entfernung mischt das Auge das Licht des roten, grünen und blauen Subpixels eines Pixels zu einer Farbe.</translation>
    </message>
    <message>
        <source>The green subpixel&apos;s filter passes only the green part of the white light and absorbs the rest. Seen from a distance, the eye mixes the light of a pixel&apos;s red, green and blue subpixels into one colour.</source>
        <translation>Der Filter des grünen Subpixels lässt vom weißen Licht nur den grünen Anteil durch und absorbiert den Rest. Aus einiger Entfernung mischt das Auge das Licht des roten, grünen und blauen Subpixels eines Pixels zu einer Farbe.</translation>
    </message>
    <message>
        <source>The blue subpixel&apos;s filter passes only the blue part of the white light and absorbs the rest. Seen from a distance, the eye mixes the light of a pixel&apos;s red, green and blue subpixels into one colour.</source>
        <translation>Der Filter des blauen Subpixels lässt vom weißen Licht nur den blauen Anteil durch und absorbiert den Rest. Aus einiger Entfernung mischt das Auge das Licht des roten, grünen und blauen Subpixels eines Pixels zu einer Farbe.</translation>
    </message>
    <message>
        <source>Unpolarized Light</source>
        <translation>Unpolarisiertes Licht</translation>
    </message>
    <message>
        <source>White light from the source, oscillating in every direction across its path. The model draws it as one block.</source>
        <translation>Weißes Licht aus der Lichtquelle, das in allen Richtungen quer zu seinem Weg schwingt. Das Modell zeichnet es als einen Block.</translation>
    </message>
    <message>
        <source>Polarized Light</source>
        <translation>Polarisiertes Licht</translation>
    </message>
    <message>
        <source>After the rear filter the light oscillates in one plane only, which the flat sheets show.</source>
        <translation>Hinter dem hinteren Filter schwingt das Licht nur noch in einer Ebene, die die flachen Scheiben zeigen.</translation>
    </message>
    <message>
        <source>Turned Light</source>
        <translation>Gedrehtes Licht</translation>
    </message>
    <message>
        <source>Leaving the liquid crystal, the light&apos;s plane of polarization is turned by the twist of the molecules, up to 90 degrees: the sheets are turned alike.</source>
        <translation>Beim Verlassen des Flüssigkristalls ist die Schwingungsebene des Lichts um die Verdrillung der Moleküle gedreht, bis zu 90 Grad: Die Scheiben sind ebenso gedreht.</translation>
    </message>
    <message>
        <source>Coloured Light</source>
        <translation>Farbiges Licht</translation>
    </message>
    <message>
        <source>After the colour filter only the subpixel&apos;s colour is left; its polarization is unchanged.</source>
        <translation>Hinter dem Farbfilter ist nur noch die Farbe des Subpixels übrig; seine Polarisation ist unverändert.</translation>
    </message>
    <message>
        <source>Light Leaving the Panel</source>
        <translation>Austretendes Licht</translation>
    </message>
    <message>
        <source>The light the front filter lets through, towards the viewer. A real filter passes a share that grows as the square of the sine of the turn angle (Malus&apos;s law); the model draws the sheets&apos; height simply in proportion to the subpixel&apos;s value, and by Malus&apos;s law only while &quot;Malus&apos;s Law&quot; turns the front filter.</source>
        <translation>Das Licht, das der vordere Filter zum Betrachter durchlässt. Ein echter Filter lässt einen Anteil durch, der mit dem Quadrat des Sinus des Drehwinkels wächst (Gesetz von Malus); das Modell zeichnet die Höhe der Scheiben einfach proportional zum Wert des Subpixels, nach dem Gesetz von Malus nur, solange „Gesetz von Malus“ den vorderen Filter dreht.</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Lichtmesser</translation>
    </message>
    <message>
        <source>A photodetector behind the front polarizing filter. It reads the light that reaches it in per cent of the light behind the rear filter: what the cell and the front filter let through, the colour filter taken as passing all of its own colour.</source>
        <translation>Ein Fotodetektor hinter dem vorderen Polarisationsfilter. Er misst das Licht, das ihn erreicht, in Prozent des Lichts hinter dem hinteren Filter: was die Zelle und der vordere Filter durchlassen; der Farbfilter gilt dabei als durchlässig für seine ganze eigene Farbe.</translation>
    </message>
    <message>
        <source>The backlight behind the panel (today mostly LEDs at the edge of a light-guide plate, with diffuser films in front; in older panels fluorescent tubes) shines white, unpolarized light through every pixel all the time. The pixel does not make light; it only lets more or less of this light through.</source>
        <translation>Die Hintergrundbeleuchtung hinter dem Bildschirm (heute meist Leuchtdioden am Rand einer Lichtleiterplatte mit Streufolien davor, in älteren Bildschirmen Leuchtstoffröhren) strahlt ständig weißes, unpolarisiertes Licht durch jedes Pixel. Das Pixel erzeugt selbst kein Licht; es lässt von diesem Licht nur mehr oder weniger hindurch.</translation>
    </message>
    <message>
        <source>Rear Polarizing Filter</source>
        <translation>Hinterer Polarisationsfilter</translation>
    </message>
    <message>
        <source>A filter that passes only light whose electric field oscillates in one direction, so the light leaving it is linearly polarized: at most half of it gets through, in a real filter about 40 %. The slits show the direction it passes; they cross those of the front filter.</source>
        <translation>Ein Filter, der nur Licht durchlässt, dessen elektrisches Feld in einer Richtung schwingt: Das Licht dahinter ist linear polarisiert, und höchstens die Hälfte kommt durch, bei einem echten Filter etwa 40 %. Die Schlitze zeigen die Durchlassrichtung; sie kreuzen die des vorderen Filters.</translation>
    </message>
    <message>
        <source>Rear Electrode</source>
        <translation>Hintere Elektrode</translation>
    </message>
    <message>
        <source>Six molecules stand for the whole layer. Without voltage they twist step by step through 90 degrees and the subpixel is bright; the voltage&apos;s field turns them to stand along it, which undoes the twist and darkens the subpixel. The model twists them with the subpixel&apos;s value and, at full voltage, draws them untwisted but lying flat, while real molecules stand up along the field. It also turns even the first molecule by a sixth of the twist, so the six show only 75 of the 90 degrees; in a real cell the molecules at the rear alignment layer lie along the rear filter&apos;s direction.</source>
        <translation>Sechs Moleküle stehen für die ganze Schicht. Ohne Spannung sind sie Schritt für Schritt um 90 Grad verdrillt, und das Subpixel ist hell; das elektrische Feld der Spannung richtet sie längs des Feldes auf, hebt damit die Verdrillung auf und macht das Subpixel dunkel. Das Modell verdrillt sie mit dem Wert des Subpixels und zeichnet sie bei voller Spannung entdrillt, aber flach liegend, während echte Moleküle längs des Feldes stehen. Außerdem dreht es schon das erste Molekül um ein Sechstel der Verdrillung, sodass die sechs nur 75 der 90 Grad zeigen; in einer echten Zelle liegen die Moleküle an der hinteren Orientierungsschicht in der Durchlassrichtung des hinteren Filters.</translation>
    </message>
    <message>
        <source>Front Electrode</source>
        <translation>Vordere Elektrode</translation>
    </message>
    <message>
        <source>Red Colour Filter</source>
        <translation>Roter Farbfilter</translation>
    </message>
    <message>
        <source>Green Colour Filter</source>
        <translation>Grüner Farbfilter</translation>
    </message>
    <message>
        <source>Blue Colour Filter</source>
        <translation>Blauer Farbfilter</translation>
    </message>
    <message>
        <source>Front Polarizing Filter</source>
        <translation>Vorderer Polarisationsfilter</translation>
    </message>
    <message>
        <source>The second polarizing filter, turned by 90 degrees against the first. It passes light whose polarization the crystal has turned by 90 degrees and blocks light it has not turned; in between it passes part of it. So the voltage, through the molecules&apos; tilt, sets the subpixel&apos;s brightness; the model shows this as a smaller twist.</source>
        <translation>Der zweite Polarisationsfilter, um 90 Grad gegen den ersten gedreht. Er lässt Licht durch, dessen Polarisation der Kristall um 90 Grad gedreht hat, und sperrt Licht, das er nicht gedreht hat; dazwischen lässt er einen Teil durch. So bestimmt die Spannung über die Neigung der Moleküle die Helligkeit des Subpixels; das Modell zeigt das als kleinere Verdrillung.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>&quot;question&quot; takes a list of %1 to %2 answers in &quot;answers&quot;, not %3</source>
        <translation>&quot;question&quot; nimmt eine Liste von %1 bis %2 Antworten in &quot;answers&quot;, nicht %3</translation>
    </message>
    <message>
        <source>&quot;question&quot; has an empty &quot;text&quot;</source>
        <translation>&quot;question&quot; hat einen leeren &quot;text&quot;</translation>
    </message>
    <message>
        <source>answer %1 of &quot;question&quot; has an empty &quot;text&quot;</source>
        <translation>Antwort %1 von &quot;question&quot; hat einen leeren &quot;text&quot;</translation>
    </message>
    <message>
        <source>&quot;question&quot; has no right answer; give at least one answer &quot;right&quot;: true</source>
        <translation>&quot;question&quot; hat keine richtige Antwort; geben Sie mindestens einer Antwort &quot;right&quot;: true</translation>
    </message>
    <message>
        <source>&quot;question&quot; has both &quot;answers&quot; and a &quot;number&quot;; a question has one of them</source>
        <translation>&quot;question&quot; hat sowohl &quot;answers&quot; als auch eine &quot;number&quot;; eine Frage hat eines von beiden</translation>
    </message>
    <message>
        <source>the &quot;number&quot; of &quot;question&quot; takes a finite &quot;value&quot;, a &quot;tolerance&quot; from 0 and a &quot;unit&quot; of at most %1 characters on one line</source>
        <translation>die &quot;number&quot; von &quot;question&quot; nimmt einen endlichen &quot;value&quot;, eine &quot;tolerance&quot; ab 0 und eine &quot;unit&quot; aus höchstens %1 Zeichen in einer Zeile</translation>
    </message>
    <message>
        <source>&quot;plot&quot; %1 is a plot of the %2, not of the %3</source>
        <translation>&quot;plot&quot; %1 ist eine Auftragung des Modells %2, nicht des Modells %3</translation>
    </message>
    <message>
        <source>&quot;plot&quot; %1 needs %2 %3 in &quot;set&quot;, not %4</source>
        <translation>&quot;plot&quot; %1 braucht %2 %3 in &quot;set&quot;, nicht %4</translation>
    </message>
    <message>
        <source>no view &quot;%1&quot;</source>
        <translation>keine Ansicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;highlight&quot; takes the ids of parts the %1 draws here (%2), not &quot;%3&quot;</source>
        <translation>&quot;highlight&quot; nimmt die Kennungen von Teilen, die das Modell %1 hier zeichnet (%2), nicht &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>LessonBar</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Step title</source>
        <translation>Titel des Schritts</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Close Lesson</source>
        <translation>Lektion schließen</translation>
    </message>
    <message>
        <source>Close the lesson (Esc)</source>
        <translation>Die Lektion schließen (Esc)</translation>
    </message>
    <message>
        <source>The step before (Page Up)</source>
        <translation>Der Schritt davor (Bild auf)</translation>
    </message>
    <message>
        <source>The next step (Page Down)</source>
        <translation>Der nächste Schritt (Bild ab)</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Text des Schritts</translation>
    </message>
    <message>
        <source>What the class should see here (Markdown: *emphasis*, lists)</source>
        <translation>Was die Klasse hier sehen soll (Markdown: *Hervorhebung*, Listen)</translation>
    </message>
    <message>
        <source>Lesson title</source>
        <translation>Titel der Lektion</translation>
    </message>
    <message>
        <source>Add Step</source>
        <translation>Schritt hinzufügen</translation>
    </message>
    <message>
        <source>Update Step</source>
        <translation>Schritt aktualisieren</translation>
    </message>
    <message>
        <source>Delete Step</source>
        <translation>Schritt löschen</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Nach vorn</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Lesson, %1</source>
        <translation>Lektion, %1</translation>
    </message>
    <message>
        <source>Lesson, %1: %2</source>
        <translation>Lektion, %1: %2</translation>
    </message>
    <message>
        <source>Ask the class a question on this step</source>
        <translation>Der Klasse zu diesem Schritt eine Frage stellen</translation>
    </message>
    <message>
        <source>Export Handout...</source>
        <translation>Handzettel exportieren...</translation>
    </message>
    <message>
        <source>The lesson as a PDF to print: every step&apos;s picture and words, the questions, and the answers at the end</source>
        <translation>Die Lektion als PDF zum Drucken: Bild und Text jedes Schritts, die Fragen und am Ende die Lösungen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change to the lesson (Ctrl+Z)</source>
        <translation>Die letzte Änderung an der Lektion zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Die zurückgenommene Änderung wieder ausführen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The lesson as a handout to print or as a video</source>
        <translation>Die Lektion als Handout zum Drucken oder als Video</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Video exportieren...</translation>
    </message>
    <message>
        <source>The lesson as a video: every step&apos;s camera move and picture, with its words below</source>
        <translation>Die Lektion als Video: die Kamerafahrt und das Bild jedes Schritts, mit seinem Text darunter</translation>
    </message>
    <message>
        <source>Change Question...</source>
        <translation>Frage ändern...</translation>
    </message>
    <message>
        <source>Add Question...</source>
        <translation>Frage hinzufügen...</translation>
    </message>
    <message>
        <source>This step asks: %1</source>
        <translation>Dieser Schritt fragt: %1</translation>
    </message>
</context>
<context>
    <name>LessonController</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Veloran lessons (*.veloran)</source>
        <translation>Veloran-Lektionen (*.veloran)</translation>
    </message>
    <message>
        <source>Open Lesson File</source>
        <translation>Lektionsdatei öffnen</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The lesson has changes that are not saved. Save them?</source>
        <translation>Die Lektion hat Änderungen, die noch nicht gespeichert sind. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Open a model first: a step shows the model whose window is drawing.</source>
        <translation>Öffnen Sie zuerst ein Modell: Ein Schritt zeigt das Modell, dessen Fenster gerade zeichnet.</translation>
    </message>
    <message>
        <source>Export Handout</source>
        <translation>Handzettel exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Handzettel</translation>
    </message>
    <message>
        <source>Making the handout...</source>
        <translation>Der Handzettel wird erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The handout could not be written to %1: %2</source>
        <translation>Der Handzettel konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The lesson could not be saved to %1: %2</source>
        <translation>Die Lektion konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The model window was closed</source>
        <translation>Das Modellfenster wurde geschlossen</translation>
    </message>
    <message>
        <source>This step&apos;s model is no longer shown. It was the last step: Close Lesson (✕, Esc) ends the lesson, Back (◀, Page Up) shows the step before with its model.</source>
        <translation>Das Modell dieses Schritts wird nicht mehr gezeigt. Es war der letzte Schritt: „Lektion schließen“ (✕, Esc) beendet die Lektion, „Zurück“ (◀, Bild auf) zeigt den Schritt davor mit seinem Modell.</translation>
    </message>
    <message>
        <source>This step&apos;s model is no longer shown. Next (▶, Page Down) goes on with the next step and opens its model again.</source>
        <translation>Das Modell dieses Schritts wird nicht mehr gezeigt. „Weiter“ (▶, Bild ab) geht zum nächsten Schritt und öffnet sein Modell wieder.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>The lesson has no steps yet: add one before making a handout or a video of it.</source>
        <translation>Die Lektion hat noch keine Schritte: Fügen Sie einen hinzu, bevor Sie ein Handout oder ein Video daraus machen.</translation>
    </message>
    <message>
        <source>The video could not be written to %1: %2</source>
        <translation>Das Video konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Recording %1...</source>
        <translation>%1 wird aufgenommen...</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>an object { ... } is not closed by }, or a comma is missing</source>
        <translation>ein Objekt { ... } wird nicht mit } geschlossen, oder ein Komma fehlt</translation>
    </message>
    <message>
        <source>a colon : is missing between a key and its value</source>
        <translation>zwischen einem Schlüssel und seinem Wert fehlt ein Doppelpunkt :</translation>
    </message>
    <message>
        <source>a list [ ... ] is not closed by ], or a comma is missing</source>
        <translation>eine Liste [ ... ] wird nicht mit ] geschlossen, oder ein Komma fehlt</translation>
    </message>
    <message>
        <source>a comma , is missing between two values</source>
        <translation>zwischen zwei Werten fehlt ein Komma ,</translation>
    </message>
    <message>
        <source>no value starts here: a value is a text in &quot;quotes&quot;, a number, true, false, null, a list [...] or an object {...}</source>
        <translation>hier beginnt kein Wert: Ein Wert ist ein Text in &quot;Anführungszeichen&quot;, eine Zahl, true, false, null, eine Liste [...] oder ein Objekt {...}</translation>
    </message>
    <message>
        <source>the file ends in the middle of a number</source>
        <translation>die Datei endet mitten in einer Zahl</translation>
    </message>
    <message>
        <source>a number that is written wrongly, or too large to hold</source>
        <translation>eine Zahl ist falsch geschrieben oder zu groß</translation>
    </message>
    <message>
        <source>a backslash \ starts no escape that JSON knows</source>
        <translation>ein Backslash \ beginnt keine Escape-Folge, die JSON kennt</translation>
    </message>
    <message>
        <source>a text holds bytes that are not UTF-8</source>
        <translation>ein Text enthält Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>a text in &quot;quotes&quot; is not closed</source>
        <translation>ein Text in &quot;Anführungszeichen&quot; wird nicht geschlossen</translation>
    </message>
    <message>
        <source>an object { ... } is missing here</source>
        <translation>hier fehlt ein Objekt { ... }</translation>
    </message>
    <message>
        <source>lists and objects are nested too deeply</source>
        <translation>Listen und Objekte sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the file is too large for JSON</source>
        <translation>die Datei ist für JSON zu groß</translation>
    </message>
    <message>
        <source>something follows after the lesson&apos;s closing }</source>
        <translation>nach der schließenden } der Lektion folgt noch etwas</translation>
    </message>
    <message>
        <source>the JSON cannot be read</source>
        <translation>das JSON kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2 has the keys %3</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; %2 hat die Schlüssel %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a key of version %2 of the lesson format, and the file says version %3</source>
        <translation>&quot;%1&quot; ist ein Schlüssel von Version %2 des Lektionsformats, und die Datei gibt Version %3 an</translation>
    </message>
    <message>
        <source>a step</source>
        <translation>ein Schritt</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2 has %3 characters; a %1 has at most %4</source>
        <translation>&quot;%1&quot;%2 hat %3 Zeichen; ein &quot;%1&quot; hat höchstens %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2 has \u%3 at character %4, half of a pair that is not there</source>
        <translation>&quot;%1&quot;%2 hat \u%3 bei Zeichen %4, die Hälfte eines Paares, dessen andere Hälfte fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a text, or an object of texts by language such as {&quot;en&quot;: &quot;...&quot;, &quot;de&quot;: &quot;...&quot;}</source>
        <translation>&quot;%1&quot; nimmt einen Text oder ein Objekt von Texten nach Sprache wie {&quot;en&quot;: &quot;...&quot;, &quot;de&quot;: &quot;...&quot;}</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 has %3 marks of emphasis, code or links (* _ ` [) in one paragraph; a paragraph has at most %4</source>
        <translation>&quot;%1&quot; in %2 hat %3 Zeichen für Hervorhebung, Code oder Links (* _ ` [) in einem Absatz; ein Absatz hat höchstens %4</translation>
    </message>
    <message>
        <source>, not </source>
        <translation>, nicht </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the language &quot;%2&quot;; languages are codes of two or three small letters such as en or de</source>
        <translation>&quot;%1&quot; hat die Sprache &quot;%2&quot;; Sprachen sind Kürzel aus zwei oder drei Kleinbuchstaben wie en oder de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; takes a text, not %3</source>
        <translation>&quot;%1&quot; in &quot;%2&quot; nimmt einen Text, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2, not %3</source>
        <translation>%1 nimmt eine ganze Zahl von %2, nicht %3</translation>
    </message>
    <message>
        <source> (%1 is a control of the %2)</source>
        <translation> (%1 ist ein Bedienelement des Modells %2)</translation>
    </message>
    <message>
        <source>&quot;set&quot; takes an object of control names and numbers such as {&quot;EinschaltenBtn&quot;: 1}, not %1</source>
        <translation>&quot;set&quot; nimmt ein Objekt aus Namen von Bedienelementen und Zahlen wie {&quot;EinschaltenBtn&quot;: 1}, nicht %1</translation>
    </message>
    <message>
        <source>&quot;view&quot; takes %1, not %2</source>
        <translation>&quot;view&quot; nimmt %1, nicht %2</translation>
    </message>
    <message>
        <source>&quot;pose&quot; takes seven numbers: rotation X, Y, Z, translation X, Y, Z and scale, as the Information page shows them, e.g. [0, -90, 0, 0, 0, -12, 1]</source>
        <translation>&quot;pose&quot; nimmt sieben Zahlen: Drehung X, Y, Z, Verschiebung X, Y, Z und Größe, wie die Seite Information sie zeigt, z. B. [0, -90, 0, 0, 0, -12, 1]</translation>
    </message>
    <message>
        <source>; number %1 is %2</source>
        <translation>; Zahl %1 ist %2</translation>
    </message>
    <message>
        <source>&quot;seconds&quot; takes a number of seconds from %1, not %2</source>
        <translation>&quot;seconds&quot; nimmt eine Zahl von Sekunden von %1, nicht %2</translation>
    </message>
    <message>
        <source>&quot;highlight&quot; takes a list of part ids such as [&quot;anode&quot;, &quot;cathode&quot;]</source>
        <translation>&quot;highlight&quot; nimmt eine Liste von Kennungen der Teile wie [&quot;anode&quot;, &quot;cathode&quot;]</translation>
    </message>
    <message>
        <source>&quot;highlight&quot; names %1 parts; the %2 has at most %3</source>
        <translation>&quot;highlight&quot; nennt %1 Teile; das Modell %2 hat höchstens %3</translation>
    </message>
    <message>
        <source>, not %1 in it</source>
        <translation>, nicht %1 darin</translation>
    </message>
    <message>
        <source>&quot;highlight&quot; names &quot;%1&quot; twice</source>
        <translation>&quot;highlight&quot; nennt &quot;%1&quot; zweimal</translation>
    </message>
    <message>
        <source>answer %1 of &quot;question&quot;</source>
        <translation>Antwort %1 von &quot;question&quot;</translation>
    </message>
    <message>
        <source>%1 is an object such as {&quot;text&quot;: &quot;...&quot;, &quot;right&quot;: true}, not %2</source>
        <translation>%1 ist ein Objekt wie {&quot;text&quot;: &quot;...&quot;, &quot;right&quot;: true}, nicht %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;text&quot;</source>
        <translation>%1 hat keinen &quot;text&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;right&quot; takes true or false, not %2</source>
        <translation>%1: &quot;right&quot; nimmt true oder false, nicht %2</translation>
    </message>
    <message>
        <source>the &quot;number&quot; of &quot;question&quot;</source>
        <translation>die &quot;number&quot; von &quot;question&quot;</translation>
    </message>
    <message>
        <source>%1 takes an object such as {&quot;value&quot;: 7.5, &quot;tolerance&quot;: 0.3, &quot;unit&quot;: &quot;mm&quot;}, not %2</source>
        <translation>%1 nimmt ein Objekt wie {&quot;value&quot;: 7.5, &quot;tolerance&quot;: 0.3, &quot;unit&quot;: &quot;mm&quot;}, nicht %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 hat kein &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;number&quot; takes %2, not %3</source>
        <translation>&quot;%1&quot; von &quot;number&quot; nimmt %2, nicht %3</translation>
    </message>
    <message>
        <source>a number from 0</source>
        <translation>eine Zahl ab 0</translation>
    </message>
    <message>
        <source>a number such as 7.5</source>
        <translation>eine Zahl wie 7.5</translation>
    </message>
    <message>
        <source>&quot;unit&quot; of &quot;number&quot; takes a text such as &quot;mm&quot;, not %1</source>
        <translation>&quot;unit&quot; von &quot;number&quot; nimmt einen Text wie &quot;mm&quot;, nicht %1</translation>
    </message>
    <message>
        <source>&quot;unit&quot; of &quot;number&quot; is one line of text, with no control characters</source>
        <translation>&quot;unit&quot; von &quot;number&quot; ist eine Zeile Text ohne Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;question&quot; takes an object {&quot;text&quot;: &quot;...&quot;, &quot;answers&quot;: [...]} or {&quot;text&quot;: &quot;...&quot;, &quot;number&quot;: {...}}, not %1</source>
        <translation>&quot;question&quot; nimmt ein Objekt {&quot;text&quot;: &quot;...&quot;, &quot;answers&quot;: [...]} oder {&quot;text&quot;: &quot;...&quot;, &quot;number&quot;: {...}}, nicht %1</translation>
    </message>
    <message>
        <source>a question</source>
        <translation>eine Frage</translation>
    </message>
    <message>
        <source>&quot;question&quot; has no &quot;text&quot;</source>
        <translation>&quot;question&quot; hat keinen &quot;text&quot;</translation>
    </message>
    <message>
        <source>&quot;question&quot; takes a list of %1 to %2 answers in &quot;answers&quot;, or a &quot;number&quot;, not %3</source>
        <translation>&quot;question&quot; nimmt eine Liste von %1 bis %2 Antworten in &quot;answers&quot; oder eine &quot;number&quot;, nicht %3</translation>
    </message>
    <message>
        <source>&quot;page&quot; takes %1, not %2</source>
        <translation>&quot;page&quot; nimmt %1, nicht %2</translation>
    </message>
    <message>
        <source> (%1 is a plot of the %2)</source>
        <translation> (%1 ist eine Auftragung des Modells %2)</translation>
    </message>
    <message>
        <source>&quot;plot&quot; takes %1 for the %2, not %3</source>
        <translation>&quot;plot&quot; nimmt beim Modell %2 %1, nicht %3</translation>
    </message>
    <message>
        <source>a step is an object such as {&quot;model&quot;: &quot;tube&quot;, &quot;set&quot;: {...}}, not %1</source>
        <translation>ein Schritt ist ein Objekt wie {&quot;model&quot;: &quot;tube&quot;, &quot;set&quot;: {...}}, nicht %1</translation>
    </message>
    <message>
        <source>the key &quot;model&quot; is missing: tube, lcd or plasma</source>
        <translation>der Schlüssel &quot;model&quot; fehlt: tube, lcd oder plasma</translation>
    </message>
    <message>
        <source>&quot;model&quot; takes tube, lcd or plasma, not %1</source>
        <translation>&quot;model&quot; nimmt tube, lcd oder plasma, nicht %1</translation>
    </message>
    <message>
        <source>&quot;view&quot; and &quot;pose&quot; both set the rotations; give one of them</source>
        <translation>&quot;view&quot; und &quot;pose&quot; setzen beide die Drehungen; geben Sie eines von beiden an</translation>
    </message>
    <message>
        <source>&quot;perspective&quot; takes true or false, not %1</source>
        <translation>&quot;perspective&quot; nimmt true oder false, nicht %1</translation>
    </message>
    <message>
        <source>the key &quot;format&quot; is missing: a lesson starts {&quot;format&quot;: &quot;%1&quot;, &quot;version&quot;: 1</source>
        <translation>der Schlüssel &quot;format&quot; fehlt: Eine Lektion beginnt mit {&quot;format&quot;: &quot;%1&quot;, &quot;version&quot;: 1</translation>
    </message>
    <message>
        <source>&quot;format&quot; is %1, not &quot;%2&quot;: this is no Veloran lesson</source>
        <translation>&quot;format&quot; ist %1, nicht &quot;%2&quot;: Das ist keine Veloran-Lektion</translation>
    </message>
    <message>
        <source>the key &quot;version&quot; is missing</source>
        <translation>der Schlüssel &quot;version&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;version&quot; takes a whole number from 1, not %1</source>
        <translation>&quot;version&quot; nimmt eine ganze Zahl ab 1, nicht %1</translation>
    </message>
    <message>
        <source>the lesson is written in version %1 of the lesson format; this Veloran reads up to version %2: a newer Veloran is needed</source>
        <translation>die Lektion ist in Version %1 des Lektionsformats geschrieben; dieses Veloran liest bis Version %2: Ein neueres Veloran wird gebraucht</translation>
    </message>
    <message>
        <source>a lesson</source>
        <translation>eine Lektion</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>der Schlüssel &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;steps&quot; takes a list of steps [{...}, {...}], not %1</source>
        <translation>&quot;steps&quot; nimmt eine Liste von Schritten [{...}, {...}], nicht %1</translation>
    </message>
    <message>
        <source>the lesson has no steps; it needs at least one</source>
        <translation>die Lektion hat keine Schritte; sie braucht mindestens einen</translation>
    </message>
    <message>
        <source>the lesson has %1 steps; a lesson has at most %2</source>
        <translation>die Lektion hat %1 Schritte; eine Lektion hat höchstens %2</translation>
    </message>
    <message>
        <source>%1, step %2: %3</source>
        <translation>%1, Schritt %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file has %1 bytes; a lesson file has at most %2 (1 MiB)</source>
        <translation>die Datei hat %1 Bytes; eine Lektionsdatei hat höchstens %2 (1 MiB)</translation>
    </message>
    <message>
        <source>the file has more than %1 bytes; a lesson file has at most that (1 MiB)</source>
        <translation>die Datei hat mehr als %1 Bytes; eine Lektionsdatei hat höchstens so viele (1 MiB)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>line %1, column %2: the JSON is broken: %3</source>
        <translation>Zeile %1, Spalte %2: Das JSON ist fehlerhaft: %3</translation>
    </message>
    <message>
        <source>a lesson is a JSON object {&quot;format&quot;: &quot;%1&quot;, ...}, not a list</source>
        <translation>eine Lektion ist ein JSON-Objekt {&quot;format&quot;: &quot;%1&quot;, ...}, keine Liste</translation>
    </message>
</context>
<context>
    <name>LessonVideo</name>
    <message>
        <source>Right: %1, within %2</source>
        <translation>Richtig: %1, auf %2 genau</translation>
    </message>
    <message>
        <source>Right: %1) %2</source>
        <translation>Richtig: %1) %2</translation>
    </message>
</context>
<context>
    <name>LessonsPage</name>
    <message>
        <source>Lessons that come with Veloran:</source>
        <translation>Mitgelieferte Lektionen:</translation>
    </message>
    <message>
        <source>Lessons that come with Veloran</source>
        <translation>Mitgelieferte Lektionen</translation>
    </message>
    <message>
        <source>Open Lesson File...</source>
        <translation>Lektionsdatei öffnen...</translation>
    </message>
    <message>
        <source>New Lesson</source>
        <translation>Neue Lektion</translation>
    </message>
    <message>
        <source>Lessons opened lately:</source>
        <translation>Zuletzt geöffnete Lektionen:</translation>
    </message>
    <message>
        <source>Lessons opened lately</source>
        <translation>Zuletzt geöffnete Lektionen</translation>
    </message>
</context>
<context>
    <name>MeasurePage</name>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 volts</source>
        <translation>%1 Volt</translation>
    </message>
    <message>
        <source>%1 A</source>
        <translation>%1 A</translation>
    </message>
    <message>
        <source>%1 amperes</source>
        <translation>%1 Ampere</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>%1 kilometres per second</source>
        <translation>%1 Kilometer pro Sekunde</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 Nanosekunden</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 millimetres</source>
        <translation>%1 Millimeter</translation>
    </message>
    <message>
        <source>Anode voltage</source>
        <translation>Anodenspannung</translation>
    </message>
    <message>
        <source>Horizontal plate voltage</source>
        <translation>Horizontale Plattenspannung</translation>
    </message>
    <message>
        <source>Horizontal coil current</source>
        <translation>Horizontaler Spulenstrom</translation>
    </message>
    <message>
        <source>Vertical plate voltage</source>
        <translation>Vertikale Plattenspannung</translation>
    </message>
    <message>
        <source>Vertical coil current</source>
        <translation>Vertikaler Spulenstrom</translation>
    </message>
    <message>
        <source>Electron speed</source>
        <translation>Geschwindigkeit der Elektronen</translation>
    </message>
    <message>
        <source>Time of flight to the screen</source>
        <translation>Flugzeit bis zum Schirm</translation>
    </message>
    <message>
        <source>Horizontal deflection</source>
        <translation>Horizontale Ablenkung</translation>
    </message>
    <message>
        <source>Vertical deflection</source>
        <translation>Vertikale Ablenkung</translation>
    </message>
    <message>
        <source>The beam lands on the screen.</source>
        <translation>Der Strahl trifft den Schirm.</translation>
    </message>
    <message>
        <source>The beam misses the screen: it hits the glass of the funnel.</source>
        <translation>Der Strahl verfehlt den Schirm: Er trifft das Glas des Trichters.</translation>
    </message>
    <message>
        <source>The beam misses the screen: it hits the glass of the neck.</source>
        <translation>Der Strahl verfehlt den Schirm: Er trifft das Glas des Röhrenhalses.</translation>
    </message>
    <message>
        <source>Classical speed</source>
        <translation>Klassisch gerechnet</translation>
    </message>
    <message>
        <source>The readouts measure a school demonstration tube: plates %1 mm long and %2 mm apart, %3 mm from their middle to a screen %4 mm wide; coils of %5 mT per ampere over %6 mm. The drawing is shorter than this tube; only its screen has the real size, so the graticule&apos;s millimetres are real ones. The beam bends at one point, the middle of the plates: the straight path behind them, traced back, meets the axis exactly there, so drawing it this way is physically right. For the coils the deflection is in its small-angle form, proportional to I/√Uₐ.</source>
        <translation>Die Messwerte gelten für eine Schul-Demonstrationsröhre: Platten %1 mm lang und %2 mm voneinander entfernt, %3 mm von ihrer Mitte bis zu einem %4 mm breiten Schirm; Spulen mit %5 mT pro Ampere auf %6 mm Länge. Die Zeichnung ist kürzer als diese Röhre; nur ihr Schirm hat die echte Größe, darum sind die Millimeter des Rasters echte. Der Strahl knickt in einem Punkt ab, in der Mitte der Platten: Die gerade Bahn hinter ihnen, rückwärts verlängert, trifft die Achse genau dort, so gezeichnet ist es also physikalisch richtig. Für die Spulen gilt die Ablenkung in ihrer Kleinwinkelform, proportional zu I/√Uₐ.</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 per cent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MeasuringPanel</name>
    <message>
        <source>&amp;x axis:</source>
        <translation>&amp;x-Achse:</translation>
    </message>
    <message>
        <source>&amp;Record point</source>
        <translation>Punkt &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Adds the values now to the table (Ctrl+R)</source>
        <translation>Nimmt die Werte von jetzt in die Tabelle auf (Strg+R)</translation>
    </message>
    <message>
        <source>&amp;Undo last point</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the table as text for a spreadsheet</source>
        <translation>Kopiert die Tabelle als Text für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Recorded points</source>
        <translation>Aufgenommene Punkte</translation>
    </message>
    <message>
        <source>Takes the last point out of the table</source>
        <translation>Nimmt den letzten Punkt aus der Tabelle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the table and the plot of every recorded point?

Points: %1. Undo last point cannot bring them back.</source>
        <translation>Tabelle und Diagramm von allen aufgenommenen Punkten leeren?

Punkte: %1. „Zurücknehmen“ holt sie nicht wieder.</translation>
    </message>
    <message>
        <source>Save &amp;Plot Picture...</source>
        <translation>&amp;Diagramm als Bild speichern...</translation>
    </message>
    <message>
        <source>Saves the plot as it shows as a PNG or JPEG picture</source>
        <translation>Speichert das Diagramm, wie es zu sehen ist, als PNG- oder JPEG-Bild</translation>
    </message>
</context>
<context>
    <name>ModelArea</name>
    <message>
        <source>Image1.png</source>
        <comment>the picture behind the model windows, lettered in this language</comment>
        <translation>Image1_de.png</translation>
    </message>
    <message>
        <source>Model windows</source>
        <translation>Modellfenster</translation>
    </message>
</context>
<context>
    <name>ModelControls</name>
    <message>
        <source>%1 takes a whole number from %2 on the %3, not %4</source>
        <translation>%1 nimmt bei der %3 eine ganze Zahl von %2, nicht %4</translation>
    </message>
    <message>
        <source>Braun tube</source>
        <translation>Braunschen Röhre</translation>
    </message>
    <message>
        <source>television tube</source>
        <translation>Fernsehröhre</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 („%2“)</translation>
    </message>
    <message>
        <source>the %1 has no control &quot;%2&quot;; its controls, with what the panel calls them, are %3</source>
        <translation>das Modell %1 hat kein Bedienelement &quot;%2&quot;; seine Bedienelemente mit ihren Namen im Bedienfeld sind %3</translation>
    </message>
    <message>
        <source>the %1 has no control &quot;%2&quot;; its controls are %3</source>
        <translation>das Modell %1 hat kein Bedienelement &quot;%2&quot;; seine Bedienelemente sind %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2, not &quot;%3&quot;</source>
        <translation>%1 nimmt eine ganze Zahl von %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>BraunBtn and TVBtn: exactly one of the two is down, so one is 1 and the other 0</source>
        <translation>BraunBtn und TVBtn: Genau einer der beiden ist gedrückt, also ist einer 1 und der andere 0</translation>
    </message>
</context>
<context>
    <name>ModelDescription</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>Seen from above</source>
        <translation>Von oben gesehen</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Von unten gesehen</translation>
    </message>
    <message>
        <source>Seen from the front</source>
        <translation>Von vorne gesehen</translation>
    </message>
    <message>
        <source>Seen from behind</source>
        <translation>Von hinten gesehen</translation>
    </message>
    <message>
        <source>Seen from the right</source>
        <translation>Von rechts gesehen</translation>
    </message>
    <message>
        <source>Seen from above, diagonally from the front left</source>
        <translation>Von oben gesehen, schräg von vorne links</translation>
    </message>
    <message>
        <source>Seen from the left</source>
        <translation>Von links gesehen</translation>
    </message>
    <message>
        <source>Turned to a view of your own</source>
        <translation>In eine eigene Ansicht gedreht</translation>
    </message>
    <message>
        <source>One pixel of a liquid crystal display; none of its three subpixels is shown.</source>
        <translation>Ein Pixel eines Flüssigkristallbildschirms; keines seiner drei Subpixel wird gezeigt.</translation>
    </message>
    <message>
        <source>One pixel of a liquid crystal display, its layers taken apart; subpixels shown: %1.</source>
        <translation>Ein Pixel eines Flüssigkristallbildschirms, in seine Schichten zerlegt; gezeigte Subpixel: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The backlight is off: no light passes.</source>
        <translation>Die Hintergrundbeleuchtung ist aus: Es geht kein Licht hindurch.</translation>
    </message>
    <message>
        <source>The backlight is on; the light&apos;s way is not shown yet.</source>
        <translation>Die Hintergrundbeleuchtung ist an; der Weg des Lichts wird noch nicht gezeigt.</translation>
    </message>
    <message>
        <source>The backlight gives off unpolarized light.</source>
        <translation>Die Hintergrundbeleuchtung strahlt unpolarisiertes Licht aus.</translation>
    </message>
    <message>
        <source>The light has passed the rear polarizer and is polarized.</source>
        <translation>Das Licht hat den hinteren Polarisationsfilter durchquert und ist polarisiert.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>without perspective</source>
        <translation>ohne Perspektive</translation>
    </message>
    <message>
        <source>in perspective</source>
        <translation>perspektivisch</translation>
    </message>
    <message>
        <source>Selected part: %1.</source>
        <translation>Ausgewähltes Teil: %1.</translation>
    </message>
    <message>
        <source>One plasma pixel, cut open: three gas-filled channels with red, green and blue phosphor between barrier ribs, display electrodes on the front glass and an address electrode under each channel on the rear glass.</source>
        <translation>Ein Plasmapixel, aufgeschnitten: drei gasgefüllte Kanäle mit rotem, grünem und blauem Leuchtstoff zwischen Trennstegen, Displayelektroden auf dem vorderen Glas und eine Adresselektrode unter jedem Kanal auf dem hinteren Glas.</translation>
    </message>
    <message>
        <source>A grid of %1 by %2 plasma pixels, cut open, each with a red, a green and a blue channel.</source>
        <translation>Ein Raster aus %1 mal %2 Plasmapixeln, aufgeschnitten, jedes mit einem roten, einem grünen und einem blauen Kanal.</translation>
    </message>
    <message>
        <source>The layers lie together as in a panel.</source>
        <translation>Die Schichten liegen aufeinander wie in einem Bildschirm.</translation>
    </message>
    <message>
        <source>The ribs that close the ends of the channels are hidden, so the channels lie open along their length.</source>
        <translation>Die Stege, die die Enden der Kanäle schließen, sind ausgeblendet; die Kanäle liegen der Länge nach offen.</translation>
    </message>
    <message>
        <source>All barrier ribs are shown.</source>
        <translation>Alle Trennstege werden gezeigt.</translation>
    </message>
    <message>
        <source>A Braun tube: one electron beam, bent by the electric field between deflection plates.</source>
        <translation>Eine Braunsche Röhre: ein Elektronenstrahl, abgelenkt durch das elektrische Feld zwischen Ablenkplatten.</translation>
    </message>
    <message>
        <source>A Braun tube: one electron beam, bent by the magnetic field of deflection coils.</source>
        <translation>Eine Braunsche Röhre: ein Elektronenstrahl, abgelenkt durch das Magnetfeld von Ablenkspulen.</translation>
    </message>
    <message>
        <source>A colour television tube: three electron beams, for red, green and blue, bent by the electric field between deflection plates.</source>
        <translation>Eine Farbfernsehröhre: drei Elektronenstrahlen, für Rot, Grün und Blau, abgelenkt durch das elektrische Feld zwischen Ablenkplatten.</translation>
    </message>
    <message>
        <source>A colour television tube: three electron beams, for red, green and blue, bent by the magnetic field of deflection coils.</source>
        <translation>Eine Farbfernsehröhre: drei Elektronenstrahlen, für Rot, Grün und Blau, abgelenkt durch das Magnetfeld von Ablenkspulen.</translation>
    </message>
    <message>
        <source>The power is off: the cathode gives off no electrons.</source>
        <translation>Das Gerät ist ausgeschaltet: Die Kathode gibt keine Elektronen ab.</translation>
    </message>
    <message>
        <source>The power is on; the electrons&apos; way is not shown yet.</source>
        <translation>Das Gerät ist eingeschaltet; der Weg der Elektronen wird noch nicht gezeigt.</translation>
    </message>
    <message>
        <source>The power is on: the hot cathode gives off electrons.</source>
        <translation>Das Gerät ist eingeschaltet: Die Glühkathode gibt Elektronen ab.</translation>
    </message>
    <message>
        <source>The power is on: the electrons have come as far as the deflection unit.</source>
        <translation>Das Gerät ist eingeschaltet: Die Elektronen sind bis zur Ablenkeinheit gekommen.</translation>
    </message>
    <message>
        <source>The power is on: the electrons fly all the way to the screen.</source>
        <translation>Das Gerät ist eingeschaltet: Die Elektronen fliegen bis zum Schirm.</translation>
    </message>
    <message>
        <source>in the middle from left to right</source>
        <translation>waagerecht in der Mitte</translation>
    </message>
    <message>
        <source>%1 % of the way to the right edge</source>
        <translation>%1 % des Weges zum rechten Rand hin</translation>
    </message>
    <message>
        <source>%1 % of the way to the left edge</source>
        <translation>%1 % des Weges zum linken Rand hin</translation>
    </message>
    <message>
        <source>in the middle from top to bottom</source>
        <translation>senkrecht in der Mitte</translation>
    </message>
    <message>
        <source>%1 % of the way to the top edge</source>
        <translation>%1 % des Weges zum oberen Rand hin</translation>
    </message>
    <message>
        <source>%1 % of the way to the bottom edge</source>
        <translation>%1 % des Weges zum unteren Rand hin</translation>
    </message>
    <message>
        <source>The beam is not deflected and lands in the middle of the screen.</source>
        <translation>Der Strahl wird nicht abgelenkt und trifft den Schirm in der Mitte.</translation>
    </message>
    <message>
        <source>The deflection is off: a beam would land in the middle of the screen.</source>
        <translation>Die Ablenkung ist aus: Ein Strahl träfe den Schirm in der Mitte.</translation>
    </message>
    <message>
        <source>Looking at the screen from in front, the beam lands %1 and %2.</source>
        <translation>Von vorn gesehen trifft der Strahl den Schirm %1, %2.</translation>
    </message>
    <message>
        <source>Looking at the screen from in front, a beam would land %1 and %2.</source>
        <translation>Von vorn gesehen träfe ein Strahl den Schirm %1, %2.</translation>
    </message>
    <message>
        <source>The beam is bent beyond the screen and hits the glass of the funnel.</source>
        <translation>Der Strahl wird über den Schirm hinaus abgelenkt und trifft das Glas des Trichters.</translation>
    </message>
    <message>
        <source>The deflection would bend a beam beyond the screen, onto the glass of the funnel.</source>
        <translation>Die Ablenkung würde einen Strahl über den Schirm hinaus auf das Glas des Trichters lenken.</translation>
    </message>
    <message>
        <source>The beam is bent beyond the screen and hits the glass of the neck.</source>
        <translation>Der Strahl wird über den Schirm hinaus abgelenkt und trifft das Glas des Röhrenhalses.</translation>
    </message>
    <message>
        <source>The deflection would bend a beam beyond the screen, onto the glass of the neck.</source>
        <translation>Die Ablenkung würde einen Strahl über den Schirm hinaus auf das Glas des Röhrenhalses lenken.</translation>
    </message>
    <message>
        <source>Malus&apos;s law: the crystal is switched fully on and turns nothing; the front polarizer is turned by %L1° from crossed, at %L2° to the light&apos;s polarization, and the light leaving is drawn cos² of that, %L3 %, as high as at full value.</source>
        <translation>Gesetz von Malus: Der Kristall ist voll eingeschaltet und dreht nichts; der vordere Polarisator ist um %L1° aus der gekreuzten Stellung gedreht, steht unter %L2° zur Polarisation des Lichts, und das austretende Licht ist mit cos² davon, %L3 %, so hoch gezeichnet wie bei vollem Wert.</translation>
    </message>
    <message>
        <source>The light meter behind the %1 subpixel reads %L2 %.</source>
        <translation>Der Lichtmesser hinter dem %1en Subpixel zeigt %L2 %.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keinen</translation>
    </message>
    <message>
        <source>Along the bottom a timeline shows the picture period&apos;s eight subfields; the channels glow in the sustain phases of those they are lit in: %1.</source>
        <translation>Am unteren Rand zeigt eine Zeitleiste die acht Teilbilder der Bildperiode; die Kanäle leuchten in den Erhaltungsphasen der Teilbilder, in denen sie an sind: %1.</translation>
    </message>
    <message>
        <source>The polarized light has passed the liquid crystal.</source>
        <translation>Das polarisierte Licht hat den Flüssigkristall durchquert.</translation>
    </message>
    <message>
        <source>The light has passed the colour filter and is coloured.</source>
        <translation>Das Licht hat den Farbfilter durchquert und ist farbig.</translation>
    </message>
    <message>
        <source>The coloured light has reached the front polarizer.</source>
        <translation>Das farbige Licht hat den vorderen Polarisationsfilter erreicht.</translation>
    </message>
    <message>
        <source>the %1 subpixel at 0: the crystal leaves the light unturned, and the front polarizer absorbs it: no light leaves</source>
        <translation>das %1e Subpixel bei 0: Der Kristall lässt das Licht ungedreht, und der vordere Polarisationsfilter absorbiert es: Es tritt kein Licht aus</translation>
    </message>
    <message>
        <source>the %1 subpixel at %2: the crystal turns the light by %L3°, and the light leaving is drawn %2 % as high as at full value, where Malus&apos;s law would pass %L4 %</source>
        <translation>das %1e Subpixel bei %2: Der Kristall dreht das Licht um %L3°, und das austretende Licht ist %2 % so hoch gezeichnet wie bei vollem Wert, während nach dem Gesetz von Malus %L4 % durchkämen</translation>
    </message>
    <message>
        <source>Brightness values, where 0 stands for full voltage and 100 for none: %1.</source>
        <translation>Helligkeitswerte, bei denen 0 für volle Spannung und 100 für keine steht: %1.</translation>
    </message>
    <message>
        <source>The layers are taken apart: the front plate is lifted and the rear plate lowered, each by %1 % of a pixel&apos;s width.</source>
        <translation>Die Schichten sind auseinandergezogen: Die vordere Platte ist angehoben und die hintere gesenkt, jede um %1 % der Breite eines Bildpunkts.</translation>
    </message>
    <message>
        <source>The power is off: the cathodes give off no electrons.</source>
        <translation>Das Gerät ist ausgeschaltet: Die Kathoden geben keine Elektronen ab.</translation>
    </message>
    <message>
        <source>The power is on: the hot cathodes give off electrons.</source>
        <translation>Das Gerät ist eingeschaltet: Die Glühkathoden geben Elektronen ab.</translation>
    </message>
    <message>
        <source>The beams are not deflected and land in the middle of the screen.</source>
        <translation>Die Strahlen werden nicht abgelenkt und treffen den Schirm in der Mitte.</translation>
    </message>
    <message>
        <source>The beams are bent beyond the screen and hit the glass of the funnel.</source>
        <translation>Die Strahlen werden über den Schirm hinaus abgelenkt und treffen das Glas des Trichters.</translation>
    </message>
    <message>
        <source>The beams are bent beyond the screen and hit the glass of the neck.</source>
        <translation>Die Strahlen werden über den Schirm hinaus abgelenkt und treffen das Glas des Röhrenhalses.</translation>
    </message>
    <message>
        <source>Looking at the screen from in front, the beams land %1 and %2.</source>
        <translation>Von vorn gesehen treffen die Strahlen den Schirm %1, %2.</translation>
    </message>
    <message>
        <source>The shadow mask hangs before the screen: each beam reaches its holes from its own direction and so lands only on dots of its own colour; the mask stops the rest of the electrons.</source>
        <translation>Vor dem Schirm hängt die Lochmaske: Jeder Strahl erreicht ihre Löcher aus seiner eigenen Richtung und trifft daher nur Punkte seiner Farbe; die übrigen Elektronen hält die Maske auf.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NumberAnswerField</name>
    <message>
        <source>Your answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Your answer in %1</source>
        <translation>Antwort in %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Type a number, such as %1.</source>
        <translation>Bitte eine Zahl eingeben, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not right. The right value is %1, within %2.</source>
        <translation>Nicht richtig. Der richtige Wert ist %1, auf %2 genau.</translation>
    </message>
</context>
<context>
    <name>OpenGlCheck</name>
    <message>
        <source>No OpenGL context could be created on this display.</source>
        <translation>Auf diesem Bildschirm lässt sich kein OpenGL-Kontext anlegen.</translation>
    </message>
    <message>
        <source>An OpenGL context was created but cannot draw.</source>
        <translation>Ein OpenGL-Kontext wurde angelegt, kann aber nicht zeichnen.</translation>
    </message>
    <message>
        <source>The OpenGL driver cannot draw into framebuffer objects, as the model windows do.</source>
        <translation>Der OpenGL-Treiber kann nicht in Framebuffer-Objekte zeichnen, wie es die Modellfenster tun.</translation>
    </message>
    <message>
        <source>The %1 window cannot be shown: it needs OpenGL, and OpenGL is not available.</source>
        <translation>Das Fenster „%1“ kann nicht angezeigt werden: Es braucht OpenGL, und OpenGL ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Install the Mesa OpenGL drivers (on Debian and Ubuntu the packages libgl1-mesa-dri and libglx-mesa0), or, if the graphics driver is broken, start Veloran with LIBGL_ALWAYS_SOFTWARE=1 to draw in software. Over a remote X session, OpenGL must be allowed on the X server (indirect GLX) or the program run on the local display.</source>
        <translation>Installieren Sie die Mesa-OpenGL-Treiber (unter Debian und Ubuntu die Pakete libgl1-mesa-dri und libglx-mesa0) oder starten Sie Veloran bei defektem Grafiktreiber mit LIBGL_ALWAYS_SOFTWARE=1, um in Software zu zeichnen. In einer entfernten X-Sitzung muss der X-Server OpenGL erlauben (indirektes GLX), oder das Programm läuft auf dem lokalen Bildschirm.</translation>
    </message>
    <message>
        <source>Install the graphics driver from the maker of the computer or of its graphics card: Windows&apos; basic display driver has no usable OpenGL. In a remote desktop session, start Veloran on the computer itself instead.</source>
        <translation>Installieren Sie den Grafiktreiber des Herstellers des Computers oder seiner Grafikkarte: Der Standard-Grafiktreiber von Windows hat kein brauchbares OpenGL. In einer Remotedesktopsitzung starten Sie Veloran stattdessen am Computer selbst.</translation>
    </message>
</context>
<context>
    <name>PageControl</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture at 2x...</source>
        <translation>Bild in doppelter Größe speichern...</translation>
    </message>
    <message>
        <source>Save Picture at 4x...</source>
        <translation>Bild in vierfacher Größe speichern...</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture could not be made:
%1</source>
        <translation>Das Bild konnte nicht erzeugt werden:
%1</translation>
    </message>
    <message>
        <source>Save Picture at %1x</source>
        <translation>Bild in %1-facher Größe speichern</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Das Bild konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>Record Video...</source>
        <translation>Video aufnehmen...</translation>
    </message>
</context>
<context>
    <name>PlasmaCaptions</name>
    <message>
        <source>Front Plate Glass</source>
        <translation>Vordere Glasplatte</translation>
    </message>
    <message>
        <source>Display Electrode</source>
        <translation>Displayelektrode</translation>
    </message>
    <message>
        <source>Dielectric Layer</source>
        <translation>Dielektrische Schicht</translation>
    </message>
    <message>
        <source>Coating (MgO)</source>
        <translation>Schutzschicht (MgO)</translation>
    </message>
    <message>
        <source>Gas Mixture</source>
        <translation>Gasgemisch</translation>
    </message>
    <message>
        <source>Phosphor</source>
        <translation>Leuchtstoff</translation>
    </message>
    <message>
        <source>Adress Electrode</source>
        <translation>Adresselektrode</translation>
    </message>
    <message>
        <source>Rear Plate Glass</source>
        <translation>Hintere Glasplatte</translation>
    </message>
</context>
<context>
    <name>PlasmaMeasurePage</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 per cent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 Millisekunden</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>glows for</source>
        <translation>leuchtet</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>%1: grey level %2 = %3 in binary</source>
        <translation>%1: Graustufe %2 = %3 binär</translation>
    </message>
    <message>
        <source>%1: grey level %2, in binary %3</source>
        <translation>%1: Graustufe %2, binär %3</translation>
    </message>
    <message>
        <source>%1, lit subfields: %2</source>
        <translation>%1, leuchtende Teilbilder: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>of the period</source>
        <translation>der Periode</translation>
    </message>
    <message>
        <source>subfield of weight %1, addressing</source>
        <translation>Teilbild mit Gewicht %1, Adressierung</translation>
    </message>
    <message>
        <source>subfield of weight %1, sustain</source>
        <translation>Teilbild mit Gewicht %1, Erhaltung</translation>
    </message>
    <message>
        <source>A plasma cell is either lit or dark. It makes a grey level by time: one picture period of %1 ms (50 Hz) is split into %2 subfields weighted 1, 2, 4 ... 128, and the cell is lit in those whose bits the grey level has. Each subfield first addresses the panel line by line (%3 ms here, the same for all), then sustains: pulses of %4 V at %5 kHz make every written cell discharge, %6 times per unit of weight, %7 discharges a period in all. The eye adds the light up. Real panels use 10 to 12 subfields and other weights, e.g. 1, 2, 4, 8, 16, 32, 32, 32, 32, 32, 32, and order them so that a moving edge does not meet very different subfields on neighbouring cells, which the eye sees as false contours in moving pictures (dynamic false contours); some address two halves of the panel at once to save time.</source>
        <translation>Eine Plasmazelle ist entweder an oder dunkel. Eine Graustufe entsteht durch die Zeit: Eine Bildperiode von %1 ms (50 Hz) ist in %2 Teilbilder mit den Gewichten 1, 2, 4 ... 128 geteilt, und die Zelle leuchtet in denen, deren Bit die Graustufe hat. Jedes Teilbild adressiert zuerst das Panel Zeile für Zeile (hier %3 ms, für alle gleich), dann folgt die Erhaltung: Pulse von %4 V mit %5 kHz lassen jede beschriebene Zelle zünden, %6-mal je Gewichtseinheit, %7 Entladungen je Periode. Das Auge summiert das Licht. Echte Panels nutzen 10 bis 12 Teilbilder und andere Gewichte, z. B. 1, 2, 4, 8, 16, 32, 32, 32, 32, 32, 32, und ordnen sie so, dass eine bewegte Kante auf benachbarten Zellen nicht auf sehr verschiedene Teilbilder trifft, die das Auge in bewegten Bildern als falsche Konturen sieht (dynamische Falschkonturen); manche adressieren zwei Hälften des Panels zugleich, um Zeit zu sparen.</translation>
    </message>
</context>
<context>
    <name>PlasmaParts</name>
    <message>
        <source>Front Plate Glass</source>
        <translation>Vordere Glasplatte</translation>
    </message>
    <message>
        <source>The glass plate the viewer looks through. The display electrodes, the dielectric layer and the coating lie on its inside.</source>
        <translation>Die Glasplatte, durch die der Betrachter schaut. Auf ihrer Innenseite liegen die Displayelektroden, die dielektrische Schicht und die Schutzschicht.</translation>
    </message>
    <message>
        <source>Display Electrode</source>
        <translation>Displayelektrode</translation>
    </message>
    <message>
        <source>A transparent electrode on the front glass, running across the cells. A real cell has a pair of them, the sustain electrodes, and an alternating voltage between the two keeps a lit cell&apos;s discharge going; the model draws one.</source>
        <translation>Eine durchsichtige Elektrode auf dem vorderen Glas, die quer über die Zellen läuft. Eine echte Zelle hat ein Paar davon, die Halteelektroden, und eine Wechselspannung zwischen beiden hält die Entladung einer leuchtenden Zelle in Gang; das Modell zeichnet eine.</translation>
    </message>
    <message>
        <source>An insulating glass layer over the display electrodes. Charges from the discharge collect on it; their field soon opposes the applied voltage and ends the discharge, and helps the next one start when the voltage reverses, which is how a cell remembers that it is lit.</source>
        <translation>Eine isolierende Glasschicht über den Displayelektroden. Ladungen aus der Entladung sammeln sich auf ihr; ihr Feld wirkt bald der angelegten Spannung entgegen und beendet die Entladung, und es hilft der nächsten zu zünden, wenn die Spannung umgepolt wird. So merkt sich eine Zelle, dass sie leuchtet.</translation>
    </message>
    <message>
        <source>Coating (MgO)</source>
        <translation>Schutzschicht (MgO)</translation>
    </message>
    <message>
        <source>A thin layer of magnesium oxide that shields the dielectric from the ions of the discharge. Struck by ions it gives off further electrons, which lowers the voltage needed to ignite the gas.</source>
        <translation>Eine dünne Schicht aus Magnesiumoxid, die das Dielektrikum vor den Ionen der Entladung schützt. Von Ionen getroffen, gibt sie weitere Elektronen ab, was die Spannung senkt, die das Gas zum Zünden braucht.</translation>
    </message>
    <message>
        <source>Barrier Ribs</source>
        <translation>Trennstege</translation>
    </message>
    <message>
        <source>The red subpixel: its channel&apos;s walls and floor are coated with a phosphor. The gas discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives out again as red light.</source>
        <translation>Das rote Subpixel: Wände und Boden seines Kanals sind mit einem Leuchtstoff beschichtet. Die Gasentladung sendet unsichtbares ultraviolettes Licht aus, das der Leuchtstoff absorbiert und als rotes Licht wieder abgibt.</translation>
    </message>
    <message>
        <source>The green subpixel: its channel&apos;s walls and floor are coated with a phosphor. The gas discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives out again as green light.</source>
        <translation>Das grüne Subpixel: Wände und Boden seines Kanals sind mit einem Leuchtstoff beschichtet. Die Gasentladung sendet unsichtbares ultraviolettes Licht aus, das der Leuchtstoff absorbiert und als grünes Licht wieder abgibt.</translation>
    </message>
    <message>
        <source>The blue subpixel: its channel&apos;s walls and floor are coated with a phosphor. The gas discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives out again as blue light.</source>
        <translation>Das blaue Subpixel: Wände und Boden seines Kanals sind mit einem Leuchtstoff beschichtet. Die Gasentladung sendet unsichtbares ultraviolettes Licht aus, das der Leuchtstoff absorbiert und als blaues Licht wieder abgibt.</translation>
    </message>
    <message>
        <source>Electrodes on the rear plate, one under each channel, at right angles to the display electrodes. A voltage pulse between an address electrode and a display electrode selects the subpixel where they cross: a weak discharge leaves charge on its walls, so that it lights in the following sustain discharges.</source>
        <translation>Elektroden auf der hinteren Platte, eine unter jedem Kanal, im rechten Winkel zu den Displayelektroden. Ein Spannungsimpuls zwischen einer Adresselektrode und einer Displayelektrode wählt das Subpixel aus, in dem sie sich kreuzen: Eine schwache Entladung hinterlässt Ladung auf seinen Wänden, sodass es in den folgenden Halteentladungen leuchtet.</translation>
    </message>
    <message>
        <source>An insulating layer over the address electrodes that shields them from the discharge. In a real panel it is white and reflects the phosphor&apos;s light towards the viewer.</source>
        <translation>Eine isolierende Schicht über den Adresselektroden, die sie vor der Entladung schützt. In einem echten Bildschirm ist sie weiß und wirft das Licht des Leuchtstoffs zum Betrachter zurück.</translation>
    </message>
    <message>
        <source>Rear Plate Glass</source>
        <translation>Hintere Glasplatte</translation>
    </message>
    <message>
        <source>Discharge Cells</source>
        <translation>Entladungszellen</translation>
    </message>
    <message>
        <source>Front Dielectric Layer</source>
        <translation>Vordere dielektrische Schicht</translation>
    </message>
    <message>
        <source>Glass ribs between the channels keep the discharges of neighbouring cells apart and hold the plates at their distance. The model also draws ribs across the channels that close each cell, as box-rib panels have; many panels have open stripe channels, and a cell is only where the electrodes cross. The gas mixture of neon and xenon fills the space between them, which the model leaves empty.</source>
        <translation>Glasstege zwischen den Kanälen halten die Entladungen benachbarter Zellen auseinander und die Platten auf Abstand. Das Modell zeichnet außerdem Stege quer zu den Kanälen, die jede Zelle abschließen, wie bei Bildschirmen mit kastenförmigen Trennstegen; viele Bildschirme haben offene Streifenkanäle, und eine Zelle liegt nur dort, wo sich die Elektroden kreuzen. Das Gasgemisch aus Neon und Xenon füllt den Raum zwischen ihnen, den das Modell leer lässt.</translation>
    </message>
    <message>
        <source>Red Phosphor</source>
        <translation>Roter Leuchtstoff</translation>
    </message>
    <message>
        <source>Green Phosphor</source>
        <translation>Grüner Leuchtstoff</translation>
    </message>
    <message>
        <source>Blue Phosphor</source>
        <translation>Blauer Leuchtstoff</translation>
    </message>
    <message>
        <source>Address Electrode</source>
        <translation>Adresselektrode</translation>
    </message>
    <message>
        <source>Rear Dielectric Layer</source>
        <translation>Hintere dielektrische Schicht</translation>
    </message>
    <message>
        <source>The rear glass plate that carries the address electrodes, the ribs and the phosphor. The two plates are sealed together with glass solder around the edge of the panel, with the gas between them.</source>
        <translation>Die hintere Glasplatte, die die Adresselektroden, die Stege und den Leuchtstoff trägt. Die beiden Platten sind am Rand des Bildschirms mit Glaslot verbunden, mit dem Gas dazwischen.</translation>
    </message>
    <message>
        <source>Cells too far away or too many to draw one by one: the model shows them as pictures of cells on a box, so that a large grid still turns smoothly. Each is a pixel like the near ones: three gas-filled cells, a red, a green and a blue one.</source>
        <translation>Zellen, die zu weit weg oder zu viele sind, um sie einzeln zu zeichnen: Das Modell zeigt sie als Bilder von Zellen auf einem Quader, damit sich auch ein großes Gitter flüssig drehen lässt. Jeder ist ein Bildpunkt wie die nahen: drei gasgefüllte Zellen, eine rote, eine grüne und eine blaue.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>fit through 0</source>
        <translation>Ausgleichsgerade durch 0</translation>
    </message>
    <message>
        <source>fit through 0: %1</source>
        <translation>Ausgleichsgerade durch 0: %1</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>Plot of %1 against %2, points: %3</source>
        <translation>Diagramm von %1 über %2, Punkte: %3</translation>
    </message>
    <message>
        <source>, fitted line through the origin with slope %1</source>
        <translation>, Ausgleichsgerade durch den Ursprung mit der Steigung %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, points: %2</source>
        <translation>%1, Punkte: %2</translation>
    </message>
    <message>
        <source>%1 marked at %2</source>
        <translation>%1 markiert bei %2</translation>
    </message>
    <message>
        <source>now at %1, %2</source>
        <translation>jetzt bei %1, %2</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>plot.png</source>
        <translation>Diagramm.png</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
</context>
<context>
    <name>PoseReadout</name>
    <message>
        <source>Positions and Orientation:</source>
        <translation>Position und Ausrichtung:</translation>
    </message>
    <message>
        <source>Rotation X: </source>
        <translation>Drehung X: </translation>
    </message>
    <message>
        <source>Rotation Y: </source>
        <translation>Drehung Y: </translation>
    </message>
    <message>
        <source>Rotation Z: </source>
        <translation>Drehung Z: </translation>
    </message>
    <message>
        <source>Translation X: </source>
        <translation>Verschiebung X: </translation>
    </message>
    <message>
        <source>Translation Y: </source>
        <translation>Verschiebung Y: </translation>
    </message>
    <message>
        <source>Translation Z: </source>
        <translation>Verschiebung Z: </translation>
    </message>
    <message>
        <source>Scalation: </source>
        <translation>Größe: </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>What should the class think about?</source>
        <translation>Worüber soll die Klasse nachdenken?</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>What a student who chooses it is told</source>
        <translation>Was man erfährt, wenn man sie wählt</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Answer %1 is right</source>
        <translation>Antwort %1 ist richtig</translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Rückmeldung zu Antwort %1</translation>
    </message>
    <message>
        <source>Remove Question</source>
        <translation>Frage entfernen</translation>
    </message>
    <message>
        <source>Give two to four answers.</source>
        <translation>Geben Sie zwei bis vier Antworten an.</translation>
    </message>
    <message>
        <source>Type the question.</source>
        <translation>Geben Sie die Frage ein.</translation>
    </message>
    <message>
        <source>An answer has feedback but no words of its own.</source>
        <translation>Eine Antwort hat eine Rückmeldung, aber keinen eigenen Text.</translation>
    </message>
    <message>
        <source>Tick at least one answer as right.</source>
        <translation>Kreuzen Sie mindestens eine Antwort als richtig an.</translation>
    </message>
    <message>
        <source>The class types a number</source>
        <translation>Die Klasse gibt eine Zahl ein</translation>
    </message>
    <message>
        <source>Right value</source>
        <translation>Richtiger Wert</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>A number this close to the right value counts as right.</source>
        <translation>Eine Zahl, die so nah am richtigen Wert liegt, gilt als richtig.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>e.g. mm</source>
        <translation>z. B. mm</translation>
    </message>
    <message>
        <source>The tolerance cannot be below 0.</source>
        <translation>Die Toleranz kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>Type the right value as a number, such as %1.</source>
        <translation>Geben Sie den richtigen Wert als Zahl ein, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Type the tolerance as a number, such as %1; 0 takes the value alone.</source>
        <translation>Geben Sie die Toleranz als Zahl ein, zum Beispiel %1; bei 0 gilt nur der Wert selbst.</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not right.</source>
        <translation>Nicht richtig.</translation>
    </message>
    <message>
        <source>chosen, right</source>
        <translation>gewählt, richtig</translation>
    </message>
    <message>
        <source>chosen, not right</source>
        <translation>gewählt, nicht richtig</translation>
    </message>
</context>
<context>
    <name>RecordVideoDialog</name>
    <message>
        <source>Turn the model once about its vertical axis</source>
        <translation>Das Modell einmal um seine senkrechte Achse drehen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>MP4 (H.264) for slides, WebM (VP9) for web pages, GIF for anywhere</source>
        <translation>MP4 (H.264) für Folien, WebM (VP9) für Webseiten, GIF für überall</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Please give the file a name ending in .mp4, .webm or .gif: the ending chooses the kind of video.</source>
        <translation>Bitte geben Sie der Datei einen Namen, der auf .mp4, .webm oder .gif endet: die Endung wählt die Art des Videos.</translation>
    </message>
    <message>
        <source>The window is too large for this kind of video:
%1</source>
        <translation>Das Fenster ist für diese Art von Video zu groß:
%1</translation>
    </message>
    <message>
        <source>Recording %1...</source>
        <translation>%1 wird aufgenommen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The recording was cancelled; no file was written.</source>
        <translation>Die Aufnahme wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The video could not be recorded as
%1

%2</source>
        <translation>Das Video konnte nicht aufgenommen werden als
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Step a control through its values:</source>
        <translation>Ein Bedienelement durch seine Werte &amp;schalten:</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <translation>%1, von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>SubfieldVoltageView</name>
    <message>
        <source>Voltage across the cell during one subfield</source>
        <translation>Spannung über der Zelle während eines Teilbilds</translation>
    </message>
    <message>
        <source>Firing voltage %1 volts. Sustain pulses of %2 volts alone stay below it: a cell not written does not fire. Scan and data pulse together fire a written cell; its wall charge then adds %3 volts to every sustain pulse, %4 volts in all, so it fires on each.</source>
        <translation>Zündspannung %1 Volt. Erhaltungspulse von %2 Volt allein bleiben darunter: Eine nicht beschriebene Zelle zündet nicht. Scan- und Datenpuls zusammen zünden eine beschriebene Zelle; ihre Wandladung addiert dann %3 Volt zu jedem Erhaltungspuls, zusammen %4 Volt, so dass sie bei jedem zündet.</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>sustain, %1 µs a cycle</source>
        <translation>Erhaltung, %1 µs je Zyklus</translation>
    </message>
    <message>
        <source>written</source>
        <translation>beschrieben</translation>
    </message>
    <message>
        <source>- - not written</source>
        <translation>- - nicht beschrieben</translation>
    </message>
    <message>
        <source>··· firing voltage</source>
        <translation>··· Zündspannung</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Projector Colours</source>
        <translation>Projektorfarben</translation>
    </message>
    <message>
        <source>The models on white, for a projector in a lit room</source>
        <translation>Die Modelle auf Weiß, für einen Projektor im hellen Raum</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Red subpixel</source>
        <translation>Rotes Subpixel</translation>
    </message>
    <message>
        <source>Green subpixel</source>
        <translation>Grünes Subpixel</translation>
    </message>
    <message>
        <source>Blue subpixel</source>
        <translation>Blaues Subpixel</translation>
    </message>
    <message>
        <source>Mixed colour</source>
        <translation>Mischfarbe</translation>
    </message>
    <message>
        <source>Light Progress</source>
        <translation>Weg des Lichts</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Show Subpixel R</source>
        <translation>Subpixel R zeigen</translation>
    </message>
    <message>
        <source>Show Subpixel G</source>
        <translation>Subpixel G zeigen</translation>
    </message>
    <message>
        <source>Show Subpixel B</source>
        <translation>Subpixel B zeigen</translation>
    </message>
    <message>
        <source>Full Size</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <source>Pixel X</source>
        <translation>Pixel X</translation>
    </message>
    <message>
        <source>Pixel Y</source>
        <translation>Pixel Y</translation>
    </message>
    <message>
        <source>Partly Hide Ribs</source>
        <translation>Stege teilweise ausblenden</translation>
    </message>
    <message>
        <source>Adjust Layers</source>
        <translation>Schichten auseinanderziehen</translation>
    </message>
    <message>
        <source>Presentation: Veloran - Main Window</source>
        <translation>Präsentation: Veloran - Hauptfenster</translation>
    </message>
    <message>
        <source>Beam Options</source>
        <translation>Strahloptionen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Light Options LCD</source>
        <translation>Lichtoptionen LCD</translation>
    </message>
    <message>
        <source>Options Plasma</source>
        <translation>Optionen Plasma</translation>
    </message>
    <message>
        <source>Options LCD</source>
        <translation>Optionen LCD</translation>
    </message>
    <message>
        <source>Options Tube</source>
        <translation>Optionen Röhre</translation>
    </message>
    <message>
        <source>Select Screen Type</source>
        <translation>Bildschirmtyp wählen</translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Orthogonal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Diagonal view</source>
        <translation>Schrägansicht</translation>
    </message>
    <message>
        <source>View from above, diagonally from the front left</source>
        <translation>Von oben, schräg von vorne links</translation>
    </message>
    <message>
        <source>Cathode Ray Tube</source>
        <translation>Kathodenstrahlröhre</translation>
    </message>
    <message>
        <source>Braun Tube</source>
        <translation>Braunsche Röhre</translation>
    </message>
    <message>
        <source>Television Tube</source>
        <translation>Fernsehbildröhre</translation>
    </message>
    <message>
        <source>LCD, TFT</source>
        <translation>LCD, TFT</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>How displays work, in 3D</source>
        <translation>Wie Bildschirme funktionieren, in 3D</translation>
    </message>
    <message>
        <source>Turn the models, take them apart.</source>
        <translation>Modelle drehen und zerlegen.</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Steuerung:</translation>
    </message>
    <message>
        <source>W,A,S,D;Q,E - Translation</source>
        <translation>W,A,S,D;Q,E - Verschieben</translation>
    </message>
    <message>
        <source>I,J,K,L;Prior,Next or Mouse - Rotation</source>
        <translation>I,J,K,L;Bild↑↓ oder Maus - Drehen</translation>
    </message>
    <message>
        <source>+,- - Scalation</source>
        <translation>+,- - Größe</translation>
    </message>
    <message>
        <source>Horizontal Deflection</source>
        <translation>Horizontale Ablenkung</translation>
    </message>
    <message>
        <source>Vertical Deflection</source>
        <translation>Vertikale Ablenkung</translation>
    </message>
    <message>
        <source>Deflection...</source>
        <translation>Ablenkung...</translation>
    </message>
    <message>
        <source>... by Electrodes</source>
        <translation>... durch Ablenkplatten</translation>
    </message>
    <message>
        <source>... by Electromagnetic Coils</source>
        <translation>... durch Ablenkspulen</translation>
    </message>
    <message>
        <source>Automatic Deflection</source>
        <translation>Automatische Ablenkung</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Change Color of Electron Beams</source>
        <translation>Farbe der Elektronenstrahlen</translation>
    </message>
    <message>
        <source>Beam Progress</source>
        <translation>Strahlverlauf</translation>
    </message>
    <message>
        <source>Red beam brightness</source>
        <translation>Helligkeit des roten Strahls</translation>
    </message>
    <message>
        <source>Green beam brightness</source>
        <translation>Helligkeit des grünen Strahls</translation>
    </message>
    <message>
        <source>Blue beam brightness</source>
        <translation>Helligkeit des blauen Strahls</translation>
    </message>
    <message>
        <source>&quot;3D Model&quot;</source>
        <translation>„3D-Modell“</translation>
    </message>
    <message>
        <source>Shadow Mask</source>
        <translation>Lochmaske</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schirm schwarz</translation>
    </message>
    <message>
        <source>The window&apos;s OpenGL context could not be set up.</source>
        <translation>Der OpenGL-Kontext des Fensters ließ sich nicht einrichten.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Parts of the model:</source>
        <translation>Teile des Modells:</translation>
    </message>
    <message>
        <source>Parts of the model</source>
        <translation>Teile des Modells</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Millimetre Graticule</source>
        <translation>Millimeterraster</translation>
    </message>
    <message>
        <source>Anode Voltage</source>
        <translation>Anodenspannung</translation>
    </message>
    <message>
        <source>Your choice could not be remembered: the settings file could not be written. Is the disk full?</source>
        <translation>Ihre Wahl konnte nicht gespeichert werden: Die Einstellungsdatei ließ sich nicht schreiben. Ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>Anode Voltage in volts</source>
        <translation>Anodenspannung in Volt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Pauses and moves the automatic deflection by one tick</source>
        <translation>Hält die automatische Ablenkung an und führt sie einen Takt weiter</translation>
    </message>
    <message>
        <source>Slow Motion</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <source>Pauses the automatic deflection while down (Space in the tube window, Ctrl+Space anywhere)</source>
        <translation>Hält die automatische Ablenkung an, solange gedrückt (Leertaste im Röhrenfenster, Strg+Leertaste überall)</translation>
    </message>
    <message>
        <source>Measure LCD</source>
        <translation>Messen LCD</translation>
    </message>
    <message>
        <source>Red Cell</source>
        <translation>Rote Zelle</translation>
    </message>
    <message>
        <source>Red cell voltage, in millivolts</source>
        <translation>Spannung der roten Zelle, in Millivolt</translation>
    </message>
    <message>
        <source>Green Cell</source>
        <translation>Grüne Zelle</translation>
    </message>
    <message>
        <source>Green cell voltage, in millivolts</source>
        <translation>Spannung der grünen Zelle, in Millivolt</translation>
    </message>
    <message>
        <source>Blue Cell</source>
        <translation>Blaue Zelle</translation>
    </message>
    <message>
        <source>Blue cell voltage, in millivolts</source>
        <translation>Spannung der blauen Zelle, in Millivolt</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Lichtmesser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Behind Red</source>
        <translation>Hinter Rot</translation>
    </message>
    <message>
        <source>Behind Green</source>
        <translation>Hinter Grün</translation>
    </message>
    <message>
        <source>Behind Blue</source>
        <translation>Hinter Blau</translation>
    </message>
    <message>
        <source>Malus&apos;s Law</source>
        <translation>Gesetz von Malus</translation>
    </message>
    <message>
        <source>Front Polarizer Turned</source>
        <translation>Vorderer Polarisator gedreht</translation>
    </message>
    <message>
        <source>Front polarizer turned from crossed, in degrees</source>
        <translation>Vorderer Polarisator aus der gekreuzten Stellung gedreht, in Grad</translation>
    </message>
    <message>
        <source>Measure Plasma</source>
        <translation>Plasma messen</translation>
    </message>
    <message>
        <source>Subfield Timeline</source>
        <translation>Zeitleiste der Teilbilder</translation>
    </message>
    <message>
        <source>Grey level red</source>
        <translation>Graustufe Rot</translation>
    </message>
    <message>
        <source>Grey level green</source>
        <translation>Graustufe Grün</translation>
    </message>
    <message>
        <source>Grey level blue</source>
        <translation>Graustufe Blau</translation>
    </message>
    <message>
        <source>Next Subfield</source>
        <translation>Nächstes Teilbild</translation>
    </message>
    <message>
        <source>Stops the picture period&apos;s time while down (Space in the plasma window, Ctrl+Space anywhere)</source>
        <translation>Hält die Zeit der Bildperiode an, solange gedrückt (Leertaste im Plasma-Fenster, Strg+Leertaste überall)</translation>
    </message>
    <message>
        <source>Pauses and goes on to the next subfield&apos;s sustain phase</source>
        <translation>Hält an und geht zur Erhaltungsphase des nächsten Teilbilds</translation>
    </message>
    <message>
        <source>Cell colour measured:</source>
        <translation>Gemessene Zellfarbe:</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 gespeichert in %2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Full screen: Esc leaves it.</source>
        <translation>Vollbild: Esc beendet es.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Close-up of a Mask Hole</source>
        <translation>Nahansicht eines Maskenlochs</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>measurements.csv</source>
        <translation>Messwerte.csv</translation>
    </message>
    <message>
        <source>The table could not be saved as
%1

%2</source>
        <translation>Die Tabelle konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
</context>
<context>
    <name>TextureFiles</name>
    <message>
        <source>TGA File Error</source>
        <translation>TGA-Dateifehler</translation>
    </message>
    <message>
        <source>Some textures could not be loaded. As you don&apos;t have administrative rights, this may be the reason.</source>
        <translation>Einige Texturen konnten nicht geladen werden. Da Sie keine Administratorrechte haben, kann das der Grund sein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load &quot;%1&quot;. Only 24 and 32bit TGA supported.</source>
        <translation>„%1“ konnte nicht geladen werden. Nur TGA mit 24 und 32 Bit wird unterstützt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load &quot;%1&quot;. Colormapped TGA files not supported.</source>
        <translation>„%1“ konnte nicht geladen werden. TGA-Dateien mit Farbpalette werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load &quot;%1&quot;. Only 24 and 32 bit TGA files supported.</source>
        <translation>„%1“ konnte nicht geladen werden. Nur TGA-Dateien mit 24 und 32 Bit werden unterstützt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>TGA Texture</source>
        <translation>TGA-Textur</translation>
    </message>
    <message>
        <source>File not found  - %1</source>
        <translation>Datei nicht gefunden - %1</translation>
    </message>
</context>
<context>
    <name>TubeCaptions</name>
    <message>
        <source>Incandescent Cathode</source>
        <translation>Glühkathode</translation>
    </message>
    <message>
        <source>Incandescent Cathodes</source>
        <translation>Glühkathoden</translation>
    </message>
    <message>
        <source>Anode</source>
        <translation>Anode</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Ablenkplatten</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Ablenkspulen</translation>
    </message>
    <message>
        <source>Convergence Coil</source>
        <translation>Konvergenzspule</translation>
    </message>
    <message>
        <source>Fluorescent Screen</source>
        <translation>Leuchtschirm</translation>
    </message>
</context>
<context>
    <name>TubeControls</name>
    <message>
        <source>Beam Deflection horizontal: </source>
        <translation>Strahlablenkung horizontal: </translation>
    </message>
    <message>
        <source>Beam Deflection Vertical: </source>
        <translation>Strahlablenkung vertikal: </translation>
    </message>
    <message>
        <source>Cathode</source>
        <translation>Kathode</translation>
    </message>
    <message>
        <source>Anode</source>
        <translation>Anode</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Ablenkplatten</translation>
    </message>
    <message>
        <source>Fluorescent Screen</source>
        <translation>Leuchtschirm</translation>
    </message>
    <message>
        <source>Turn Off!</source>
        <translation>Ausschalten!</translation>
    </message>
    <message>
        <source>Turn On!</source>
        <translation>Einschalten!</translation>
    </message>
</context>
<context>
    <name>TubeParts</name>
    <message>
        <source>Glass Bulb</source>
        <translation>Glaskolben</translation>
    </message>
    <message>
        <source>The glass tube, pumped empty of air, so that the electrons fly to the screen without hitting gas molecules. The model draws only its outline: the narrow neck and the funnel that widens to the screen.</source>
        <translation>Die luftleer gepumpte Glasröhre, damit die Elektronen zum Schirm fliegen, ohne auf Gasmoleküle zu stoßen. Das Modell zeichnet nur ihren Umriss: den engen Hals und den Trichter, der sich zum Schirm hin weitet.</translation>
    </message>
    <message>
        <source>Anode</source>
        <translation>Anode</translation>
    </message>
    <message>
        <source>A plate at a high positive voltage against the cathode, a few thousand volts, whose electric field pulls the electrons away from the cathode and accelerates them. A real anode has a small hole in its middle that lets a narrow beam through; the model draws the plate without it.</source>
        <translation>Eine Platte auf hoher positiver Spannung gegenüber der Kathode, einige tausend Volt, deren elektrisches Feld die Elektronen von der Kathode wegzieht und beschleunigt. Eine echte Anode hat in der Mitte ein kleines Loch, das einen schmalen Strahl durchlässt; das Modell zeichnet die Platte ohne Loch.</translation>
    </message>
    <message>
        <source>Fluorescent Screen</source>
        <translation>Leuchtschirm</translation>
    </message>
    <message>
        <source>The inside of the front glass is coated with a phosphor that glows where fast electrons strike it: their kinetic energy becomes light. The model draws the screen faintly green and no bright spot where the beam lands.</source>
        <translation>Die Innenseite des vorderen Glases ist mit einem Leuchtstoff beschichtet, der leuchtet, wo schnelle Elektronen auftreffen: Ihre Bewegungsenergie wird zu Licht. Das Modell zeichnet den Schirm schwach grün und keinen hellen Fleck, wo der Strahl auftrifft.</translation>
    </message>
    <message>
        <source>Electron Cloud</source>
        <translation>Elektronenwolke</translation>
    </message>
    <message>
        <source>The free electrons between the hot cathode and the anode, before the anode&apos;s field draws them out into a beam.</source>
        <translation>Die freien Elektronen zwischen der heißen Kathode und der Anode, bevor das Feld der Anode sie zu einem Strahl formt.</translation>
    </message>
    <message>
        <source>Electron Beam</source>
        <translation>Elektronenstrahl</translation>
    </message>
    <message>
        <source>Three heated cathodes, one electron gun for each phosphor colour: red, green and blue. All three give off the same electrons; a gun is the red one only because the shadow mask lets its beam reach red phosphor dots alone.</source>
        <translation>Drei geheizte Kathoden, eine Elektronenkanone für jede Leuchtstofffarbe: Rot, Grün und Blau. Alle drei geben die gleichen Elektronen ab; eine Kanone ist nur deshalb die rote, weil die Lochmaske ihren Strahl allein auf rote Leuchtstoffpunkte treffen lässt.</translation>
    </message>
    <message>
        <source>Convergence Coil</source>
        <translation>Konvergenzspule</translation>
    </message>
    <message>
        <source>The screen is covered with a raster of tiny phosphor dots in groups of three, one glowing red, one green and one blue where electrons strike it. From a distance the eye cannot tell the dots of a group apart and sees the mixture of their colours. With Black Screen the model draws the screen plain dark grey.</source>
        <translation>Der Schirm ist mit einem Raster winziger Leuchtstoffpunkte in Dreiergruppen bedeckt, von denen einer rot, einer grün und einer blau leuchtet, wo Elektronen auftreffen. Aus der Entfernung kann das Auge die Punkte einer Gruppe nicht unterscheiden und sieht die Mischung ihrer Farben. Mit „Schirm schwarz“ zeichnet das Modell den Schirm einfach dunkelgrau.</translation>
    </message>
    <message>
        <source>Shadow Mask</source>
        <translation>Lochmaske</translation>
    </message>
    <message>
        <source>Electron Beams</source>
        <translation>Elektronenstrahlen</translation>
    </message>
    <message>
        <source>One beam from each gun. The electrons of all three are alike; the model can draw each beam in the colour of the phosphor it is meant for, as a help to the eye, and bends the beams at one point in the deflection unit.</source>
        <translation>Ein Strahl aus jeder Kanone. Die Elektronen aller drei sind gleich; das Modell kann jeden Strahl in der Farbe des Leuchtstoffs zeichnen, für den er bestimmt ist, als Hilfe fürs Auge, und knickt die Strahlen an einem Punkt in der Ablenkeinheit ab.</translation>
    </message>
    <message>
        <source>Phosphor Dots</source>
        <translation>Leuchtstoffpunkte</translation>
    </message>
    <message>
        <source>Deflection Plates</source>
        <translation>Ablenkplatten</translation>
    </message>
    <message>
        <source>Two pairs of metal plates: a voltage across the upper and lower plate bends the beam up or down, one across the side plates bends it sideways, because the electric field pulls the negative electrons towards the positive plate. The plate the beam bends towards turns blue, its partner yellow. The model bends the beam at one point, the plates&apos; middle, where a real beam curves along a parabola between the plates; traced back, its straight exit path crosses the axis there. The model also draws the plates just outside the neck, where the coils sit; real plates lie inside the vacuum, close around the beam.</source>
        <translation>Zwei Paare von Metallplatten: Eine Spannung zwischen der oberen und der unteren Platte lenkt den Strahl nach oben oder unten ab, eine zwischen den seitlichen Platten zur Seite, denn das elektrische Feld zieht die negativen Elektronen zur positiven Platte. Die Platte, zu der der Strahl abgelenkt wird, wird blau, ihre Partnerin gelb. Das Modell knickt den Strahl an einem Punkt in der Plattenmitte ab, während ein echter Strahl zwischen den Platten auf einer Parabel läuft; seine geradlinige Austrittsbahn, zurückverlängert, schneidet die Achse genau dort. Außerdem zeichnet das Modell die Platten knapp außerhalb des Halses, wo die Spulen sitzen; echte Platten liegen im Vakuum, dicht um den Strahl.</translation>
    </message>
    <message>
        <source>Two pairs of metal plates whose electric field bends the negative electrons towards the positive plate: the upper and lower pair up or down, the side pair sideways. A real colour tube deflects with coils only, which bend the beam far enough for a wide screen; the model deflects its beams with whichever it draws, and draws the plates just outside the neck, where real plates lie inside the vacuum.</source>
        <translation>Zwei Paare von Metallplatten, deren elektrisches Feld die negativen Elektronen zur positiven Platte zieht: das obere und untere Paar nach oben oder unten, das seitliche Paar zur Seite. Eine echte Farbbildröhre lenkt nur mit Spulen ab, die den Strahl weit genug für einen breiten Schirm ablenken; das Modell lenkt seine Strahlen mit dem ab, was es zeichnet, und zeichnet die Platten knapp außerhalb des Halses, während echte Platten im Vakuum liegen.</translation>
    </message>
    <message>
        <source>Deflection Coils</source>
        <translation>Ablenkspulen</translation>
    </message>
    <message>
        <source>Two pairs of coils around the neck. The two coils of a pair carry the same current; their inner faces form a north and a south pole, and the magnetic field runs across the neck from one to the other. The Lorentz force pushes the moving electrons at right angles to the field and to their path, so the coils above and below bend the beam sideways, the side coils up and down. Red marks the north pole, green the south pole: both are olive without current, their colours grow stronger with it, and reversing the current swaps them. For electrons the left-hand rule gives the force: thumb along their motion, index finger along the field, from red to green, middle finger the force.</source>
        <translation>Zwei Spulenpaare um den Hals der Röhre. Die beiden Spulen eines Paares führen denselben Strom; ihre Innenseiten bilden einen Nord- und einen Südpol, und das Magnetfeld verläuft quer durch den Hals vom einen zum anderen. Die Lorentzkraft drückt die bewegten Elektronen senkrecht zum Feld und zu ihrer Bahn: Daher lenken die Spulen oben und unten den Strahl zur Seite ab, die seitlichen nach oben und unten. Rot markiert den Nordpol, Grün den Südpol: Ohne Strom sind beide oliv, mit dem Strom werden die Farben kräftiger, und umgekehrter Strom vertauscht sie. Für Elektronen gibt die Linke-Hand-Regel die Kraft: Daumen in Flugrichtung, Zeigefinger längs des Feldes von Rot nach Grün, der Mittelfinger zeigt die Kraft.</translation>
    </message>
    <message>
        <source>Hot Cathode</source>
        <translation>Glühkathode</translation>
    </message>
    <message>
        <source>A small metal cap coated with barium and strontium oxide, heated by a filament inside it to about 800 °C, so that it glows. The heat gives some of its electrons enough energy to overcome the work function and leave it (thermionic emission), and they gather as a cloud in front of it in the vacuum.</source>
        <translation>Ein kleines Metallhütchen mit einer Schicht aus Barium- und Strontiumoxid, das ein Heizdraht in seinem Inneren auf etwa 800 °C bringt, sodass es glüht. Die Wärme gibt einigen seiner Elektronen genug Energie, um die Austrittsarbeit aufzubringen und es zu verlassen (glühelektrischer Effekt), und sie sammeln sich im Vakuum als Wolke davor.</translation>
    </message>
    <message>
        <source>Hot Cathodes</source>
        <translation>Glühkathoden</translation>
    </message>
    <message>
        <source>The last electrode of each gun, the conducting coating inside the funnel, the shadow mask and the screen all lie at about 25,000 volts against the cathodes. The electrons reach their full speed inside the guns and then fly through a field-free space to the screen. The model draws the funnel&apos;s coating as a blue cone and leaves out the guns&apos; focusing electrodes.</source>
        <translation>Die letzte Elektrode jedes Strahlsystems, die leitende Beschichtung innen im Trichter, die Lochmaske und der Schirm liegen alle an etwa 25.000 Volt gegenüber den Kathoden. Die Elektronen erreichen ihre volle Geschwindigkeit schon in den Strahlsystemen und fliegen dann durch einen feldfreien Raum zum Schirm. Das Modell zeichnet die Beschichtung des Trichters als blauen Kegel und lässt die Fokussierelektroden weg.</translation>
    </message>
    <message>
        <source>Magnets around the neck that steer the three beams so that they meet in one hole of the shadow mask wherever they are deflected to. In the model the beams converge behind it, pass the deflection unit close together and meet at the mask.</source>
        <translation>Magnete um den Hals, die die drei Strahlen so lenken, dass sie sich in einem Loch der Lochmaske treffen, wohin sie auch abgelenkt werden. Im Modell laufen die Strahlen hinter ihr aufeinander zu, gehen dicht beieinander durch die Ablenkeinheit und treffen sich an der Maske.</translation>
    </message>
    <message>
        <source>A thin metal sheet just behind the screen with one hole for each group of three dots. The three beams come from slightly different directions and cross in the hole, so each can reach only the dots of its own colour; the sheet stops the rest of the electrons, about four fifths. The model&apos;s holes take up about half of the sheet, and it hangs far further from the screen than a real mask&apos;s 1 cm.</source>
        <translation>Ein dünnes Metallblech dicht hinter dem Schirm mit einem Loch für jede Dreiergruppe von Punkten. Die drei Strahlen kommen aus leicht verschiedenen Richtungen und kreuzen sich im Loch, sodass jeder nur die Punkte seiner eigenen Farbe erreicht; das Blech hält die übrigen Elektronen auf, etwa vier Fünftel. Im Modell nehmen die Löcher etwa die Hälfte des Blechs ein, und es hängt viel weiter vor dem Schirm als eine echte Maske mit ihrem 1 cm.</translation>
    </message>
    <message>
        <source>The three dots the beams strike now, each glowing in its colour as brightly as its gun&apos;s beam current allows (the colour sliders). The model lights the blue dot three times as brightly for the same slider value, full from 34 on, so equal sliders below full give a bluish triad where a balanced tube shows grey. A real beam sweeps over the whole screen many times a second and the dots glow on briefly behind it, so the eye sees a whole picture; the model lights one group.</source>
        <translation>Die drei Punkte, auf die die Strahlen gerade treffen, jeder in seiner Farbe so hell, wie es der Strahlstrom seines Strahlsystems erlaubt (die Farbregler). Das Modell lässt den blauen Punkt beim gleichen Reglerwert dreimal so hell leuchten, ab 34 schon voll; gleiche Regler unter dem Höchstwert ergeben deshalb ein bläuliches Tripel, während eine abgeglichene Röhre Grau zeigt. Ein echter Strahl fährt viele Male in der Sekunde über den ganzen Schirm, und die Punkte leuchten hinter ihm kurz nach, sodass das Auge ein ganzes Bild sieht; das Modell lässt eine Gruppe leuchten.</translation>
    </message>
    <message>
        <source>A narrow stream of electrons flying from the anode to the screen at about a tenth of the speed of light (9 % at 2 kV, 14 % at 5 kV). Electrons cannot be seen; the model draws their path as a line.</source>
        <translation>Ein schmaler Strom von Elektronen, die mit etwa einem Zehntel der Lichtgeschwindigkeit (9 % bei 2 kV, 14 % bei 5 kV) von der Anode zum Schirm fliegen. Elektronen kann man nicht sehen; das Modell zeichnet ihre Bahn als Linie.</translation>
    </message>
</context>
<context>
    <name>VeloranApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
