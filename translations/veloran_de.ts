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
        <source>Question...</source>
        <translation>Frage...</translation>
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
        <source>The lesson has no steps yet: add one before making a handout of it.</source>
        <translation>Die Lektion hat noch keine Schritte: Fügen Sie einen hinzu, bevor Sie einen Handzettel daraus machen.</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Handzettel</translation>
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
        <source>Step &quot;%1&quot; from %2 to %3</source>
        <translation>&quot;%1&quot; von %2 bis %3 durchlaufen</translation>
    </message>
    <message>
        <source>Step the last moved control through its values (none moved yet)</source>
        <translation>Das zuletzt bewegte Bedienelement durchlaufen (noch keines bewegt)</translation>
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
        <translation>Rippen teilweise ausblenden</translation>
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
    <name>VeloranApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
</TS>
