<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>Wrong value input</source>
        <translation>Verkeerde waarde ingevoerd</translation>
    </message>
    <message>
        <source>Halfstone pattern</source>
        <translation>Halfsteensverband</translation>
    </message>
    <message>
        <source>Tile pattern</source>
        <translation>Tegelverband</translation>
    </message>
    <message>
        <source>Cross pattern</source>
        <translation>Kruisverband</translation>
    </message>
    <message>
        <source>Englisch pattern</source>
        <translation>Engelsverband</translation>
    </message>
    <message>
        <source>Chain pattern</source>
        <translation>Kettingverband</translation>
    </message>
    <message>
        <source>Heads pattern</source>
        <translation>Koppenverband</translation>
    </message>
    <message>
        <source>Three kwartstone pattern</source>
        <translation>Klezoorverband</translation>
    </message>
    <message>
        <source>Standing pattern</source>
        <translation>Staandverband</translation>
    </message>
    <message>
        <source>Flemish pattern</source>
        <translation>Vlaamsverband</translation>
    </message>
    <message>
        <source>Wild pattern</source>
        <translation>Wildverband</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Bestand vervangen?</translation>
    </message>
    <message>
        <source>File already exists Overwrite?</source>
        <translation>Het bestand bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>File can not be erased</source>
        <translation>Het oude bestand kon niet naar de prullenbak worden verplaatst; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>Open list and drop current figure?</source>
        <translation>De lijst openen en de huidige figuur laten vallen?</translation>
    </message>
    <message>
        <source>Incorrect X-SIZE in file</source>
        <translation>De X-SIZE in het bestand is onjuist</translation>
    </message>
    <message>
        <source>Incorrect Y-SIZE in file</source>
        <translation>De Y-SIZE in het bestand is onjuist</translation>
    </message>
    <message>
        <source>Pas op!</source>
        <translation>Let op!</translation>
    </message>
    <message>
        <source>Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen de rest gaat verloren!</source>
        <translation>Dit bestand bevat meerdere arceringen: alleen de eerste wordt gelezen, de rest gaat verloren!</translation>
    </message>
    <message>
        <source>No valid number entered</source>
        <translation>Geen geldig getal ingevoerd</translation>
    </message>
    <message>
        <source>accurate</source>
        <translation>nauwkeurig</translation>
    </message>
    <message>
        <source>middel</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>grof</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This file contans more than one hatch, only the first is loaded others are lost!</source>
        <translation>Dit bestand bevat meer dan één arcering: alleen de eerste wordt geladen, de andere gaan verloren!</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Let op!</translation>
    </message>
    <message>
        <source>Error reading hatchfile</source>
        <translation>Fout bij het lezen van het arceringsbestand</translation>
    </message>
    <message>
        <source>The hatch has no name: type a name for the pattern, a drawing program lists it by that name.</source>
        <translation>De arcering heeft geen naam: typ een naam voor het patroon, een tekenprogramma toont het onder die naam.</translation>
    </message>
    <message>
        <source>&quot;Stone length + joint&quot; (%1) is smaller than &quot;Stone length&quot; (%2): the joint between the stones would be negative.</source>
        <translation>&quot;Steenlengte + voeg&quot; (%1) is kleiner dan &quot;Steenlengte&quot; (%2): de voeg tussen de stenen zou negatief zijn.</translation>
    </message>
    <message>
        <source>&quot;Stone thickness + joint&quot; (%1) is smaller than &quot;Stone thickness&quot; (%2): the joint between the courses would be negative.</source>
        <translation>&quot;Steenhoogte + voeg&quot; (%1) is kleiner dan &quot;Steenhoogte&quot; (%2): de voeg tussen de lagen zou negatief zijn.</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Lengte %1</translation>
    </message>
    <message>
        <source>Angle %1°</source>
        <translation>Hoek %1°</translation>
    </message>
    <message>
        <source>X start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>Y start</source>
        <translation>Y begin</translation>
    </message>
    <message>
        <source>X end</source>
        <translation>X eind</translation>
    </message>
    <message>
        <source>Y end</source>
        <translation>Y eind</translation>
    </message>
    <message>
        <source>The figure cannot be converted: its tile is %1 by %2, and both width and height must be greater than 0. Create a new figure first.</source>
        <translation>De figuur kan niet worden omgezet: haar tegel is %1 bij %2, en breedte en hoogte moeten allebei groter dan 0 zijn. Maak eerst een nieuwe figuur.</translation>
    </message>
    <message>
        <source>No solutions found for line: %1</source>
        <translation>Geen oplossing gevonden voor regel %1</translation>
    </message>
    <message>
        <source>Line %1: the segment has no length</source>
        <translation>Regel %1: het lijnstuk heeft geen lengte</translation>
    </message>
    <message>
        <source>Line %1: the pattern ends %2 from the drawn end</source>
        <translation>Regel %1: het patroon eindigt %2 van het getekende einde</translation>
    </message>
    <message>
        <source>Line %1: written in %2 characters, the pattern misses its tile by %3</source>
        <translation>Regel %1: in %2 tekens geschreven mist het patroon zijn tegel met %3</translation>
    </message>
    <message>
        <source>The grid holds one pen-down and one pen-up length per line family, so the further dash lengths of these families were left out: %1.</source>
        <translation>De tabel bevat één lengte pen neer en één lengte pen op per lijnfamilie, dus de verdere streeplengtes van deze families zijn weggelaten: %1.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>A cell does not hold a number, so nothing was written:</source>
        <translation>Een cel bevat geen getal, er is dus niets geschreven:</translation>
    </message>
    <message>
        <source>These cells do not hold a number, so nothing was written:</source>
        <translation>Deze cellen bevatten geen getal, er is dus niets geschreven:</translation>
    </message>
    <message>
        <source>Row %1, %2: &quot;%3&quot;</source>
        <translation>Rij %1, %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>X shift</source>
        <translation>X-versch.</translation>
    </message>
    <message>
        <source>Y shift</source>
        <translation>Y-versch.</translation>
    </message>
    <message>
        <source>Pen Down</source>
        <translation>Pen neer</translation>
    </message>
    <message>
        <source>Pen Up</source>
        <translation>Pen op</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
</context>
<context>
    <name>LibraryFlow</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The library holds a pattern named &quot;%1&quot; already. Replace it?</source>
        <translation>De bibliotheek bevat al een patroon met de naam &quot;%1&quot;. Vervangen?</translation>
    </message>
    <message>
        <source>The old library could not be moved to the trash, so it was left as it was.</source>
        <translation>De oude bibliotheek kon niet naar de prullenbak worden verplaatst en is gebleven zoals ze was.</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Library</source>
        <comment>title of the question whether to replace a pattern</comment>
        <translation>Patroon vervangen?</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>There are too many lines to show here: zoom in, or press Fit.</source>
        <translation>Er zijn te veel lijnen om hier te tonen: zoom in, of druk op Alles.</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>Hach bestaat al. Deze wissen?</source>
        <translation>Het bestand bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Error deleting hatchfile</source>
        <translation>Het oude bestand kon niet naar de prullenbak worden verplaatst; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Hachfile exist. Delete thid one?</source>
        <translation>Het bestand bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>An error occurred while deleting the hatchfile</source>
        <translation>Het oude bestand kon niet naar de prullenbak worden verplaatst; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>title of the question whether to replace a file</comment>
        <translation>Bestand vervangen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TabContext</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>WriteTargetBox</name>
    <message>
        <source>Write for:</source>
        <translation>Voor:</translation>
    </message>
    <message>
        <source>Any reader</source>
        <translation>Elk programma</translation>
    </message>
    <message>
        <source>AutoCAD: lines of at most 80 characters, a name without blanks and the file named after it, an empty line at the end.
FreeCAD: every line family in the form FreeCAD&apos;s TechDraw draws right, the same lines as for any reader</source>
        <translation>AutoCAD: regels van hoogstens 80 tekens, een naam zonder spaties en het bestand naar die naam genoemd, een lege regel aan het eind.
FreeCAD: elke lijnfamilie in de vorm die TechDraw van FreeCAD goed tekent, dezelfde lijnen als voor elk programma</translation>
    </message>
</context>
<context>
    <name>quiltmark::AboutDialog</name>
    <message>
        <source>Quiltmark home page</source>
        <translation>Website van Quiltmark</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Quiltmark</translation>
    </message>
    <message>
        <source>The window speaks this language from the next start of Quiltmark on.</source>
        <translation>Quiltmark toont deze taal vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Version 1.1.0.1  (5 April 2011)</source>
        <translation>Versie 1.1.0.1  (5 april 2011)</translation>
    </message>
    <message>
        <source>© 2011 The Quiltmark authors</source>
        <translation>© 2011 De makers van Quiltmark</translation>
    </message>
</context>
<context>
    <name>quiltmark::BrickTab</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Brickpatterns</source>
        <translation>Metselverbanden</translation>
    </message>
    <message>
        <source>Stone length:</source>
        <translation>Steenlengte:</translation>
    </message>
    <message>
        <source>Stone length + joint:</source>
        <translation>Steenlengte + voeg:</translation>
    </message>
    <message>
        <source>Stone thickness:</source>
        <translation>Steenhoogte:</translation>
    </message>
    <message>
        <source>Stone thickness + joint:</source>
        <translation>Steenhoogte + voeg:</translation>
    </message>
    <message>
        <source>Name Hatch:</source>
        <translation>Naam arcering:</translation>
    </message>
    <message>
        <source>Angular distortion:</source>
        <translation>Hoekverdraaiing:</translation>
    </message>
    <message>
        <source>-360 tot 360</source>
        <translation>-360 tot 360</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Arceren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Save into library…</source>
        <translation>Naar bibliotheek…</translation>
    </message>
    <message>
        <source>Save this pattern into a library, in the place of the one of its name</source>
        <translation>Dit patroon in een bibliotheek opslaan, in plaats van het patroon met dezelfde naam</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is geen getal.</translation>
    </message>
</context>
<context>
    <name>quiltmark::DxfImportDialog</name>
    <message>
        <source>Import drawing</source>
        <translation>Tekening importeren</translation>
    </message>
    <message>
        <source>Chord tolerance:</source>
        <translation>Koordetolerantie:</translation>
    </message>
    <message>
        <source>0.1 % of the tile&apos;s longer side</source>
        <translation>0,1 % van de langste zijde van de tegel</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Drawing: %1</source>
        <translation>Tekening: %1</translation>
    </message>
    <message>
        <source>up to 3 decimals</source>
        <translation>tot 3 decimalen</translation>
    </message>
    <message>
        <source>Tile, when the drawing has no rectangle on the layer TILE
(empty: the drawing&apos;s extents, or an SVG&apos;s viewBox):</source>
        <translation>Tegel, als de tekening geen rechthoek op de laag TILE heeft
(leeg: de omvang van de tekening, of de viewBox van een SVG):</translation>
    </message>
</context>
<context>
    <name>quiltmark::ErrorListDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quiltmark::FigureDrawingCommands</name>
    <message>
        <source>DXF drawing|*.dxf</source>
        <translation>DXF-tekening|*.dxf</translation>
    </message>
    <message>
        <source>Import drawing</source>
        <translation>Tekening importeren</translation>
    </message>
    <message>
        <source>Export drawing</source>
        <translation>Tekening exporteren</translation>
    </message>
    <message>
        <source>Import drawing…</source>
        <translation>Tekening importeren…</translation>
    </message>
    <message>
        <source>Export drawing…</source>
        <translation>Tekening exporteren…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Drawing (DXF, SVG)|*.dxf;*.svg|DXF drawing|*.dxf|SVG drawing|*.svg</source>
        <translation>Tekening (DXF, SVG)|*.dxf;*.svg|DXF-tekening|*.dxf|SVG-tekening|*.svg</translation>
    </message>
</context>
<context>
    <name>quiltmark::FigureSizeDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Create a new figure pattern</source>
        <translation>Nieuw figuurpatroon</translation>
    </message>
    <message>
        <source>Size figure:</source>
        <translation>Afmeting figuur:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>quiltmark::FreeFigureTab</name>
    <message>
        <source>Save into library…</source>
        <translation>Naar bibliotheek…</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>X start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>Y start</source>
        <translation>Y begin</translation>
    </message>
    <message>
        <source>X end</source>
        <translation>X eind</translation>
    </message>
    <message>
        <source>Y end</source>
        <translation>Y eind</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Create new figurepattern</source>
        <translation>Een nieuw figuurpatroon maken</translation>
    </message>
    <message>
        <source>Snap on</source>
        <translation>Vangen aan</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dikke lijnen</translation>
    </message>
    <message>
        <source>Thick lines on screen</source>
        <translation>Dikke lijnen op het scherm</translation>
    </message>
    <message>
        <source>Selectionmode</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Drawmode</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Refresch</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Type arcering</source>
        <translation>Soort arcering</translation>
    </message>
    <message>
        <source>Type Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Hatch name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>accuracy:</source>
        <translation>Precisie:</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Arceren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Show the whole tile (Home); the wheel zooms, a middle drag or Space and drag moves the view</source>
        <translation>De hele tegel tonen (Home); het wieltje zoomt, slepen met de middelste knop of met Spatie verschuift het beeld</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Show the figure faintly in the neighbouring tiles</source>
        <translation>De figuur vaag in de naburige tegels tonen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: this row is not drawn and not converted.</source>
        <translation>&quot;%1&quot; is geen getal: deze rij wordt niet getekend en niet omgezet.</translation>
    </message>
    <message>
        <source>Line %1: a cell is no number, the row is left out</source>
        <translation>Regel %1: een cel is geen getal, de rij wordt weggelaten</translation>
    </message>
    <message>
        <source>Line %1: the dash end cannot be measured</source>
        <translation>Regel %1: het einde van het streepje kan niet worden gemeten</translation>
    </message>
    <message>
        <source>Line %1: a cell is empty and counts as 0</source>
        <translation>Regel %1: een cel is leeg en telt als 0</translation>
    </message>
    <message>
        <source>Line %1: a cell is empty, no line family</source>
        <translation>Regel %1: een cel is leeg, geen lijnfamilie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>1 more line ends on the drawn end (within %1)</source>
        <translation>Nog 1 lijn eindigt op het getekende eind (binnen %1)</translation>
    </message>
    <message>
        <source>%1 more lines end on the drawn end (within %2)</source>
        <translation>Nog %1 lijnen eindigen op het getekende eind (binnen %2)</translation>
    </message>
</context>
<context>
    <name>quiltmark::FreeLinesTab</name>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Naam van de arcering</source>
        <translation>Naam van de arcering</translation>
    </message>
    <message>
        <source>Type arcering</source>
        <translation>Soort arcering</translation>
    </message>
    <message>
        <source>Type Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Regel toevoegen</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Regel verwijderen</translation>
    </message>
    <message>
        <source>How is a PAT-file built</source>
        <translation>Hoe een PAT-bestand is opgebouwd</translation>
    </message>
    <message>
        <source>Open an hatchfile</source>
        <translation>Een arceringsbestand openen</translation>
    </message>
    <message>
        <source>Name Hatch:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Arceren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Bibliotheek…</translation>
    </message>
    <message>
        <source>Open a pattern from a library of patterns</source>
        <translation>Een patroon uit een bibliotheek van patronen openen</translation>
    </message>
    <message>
        <source>Save into library…</source>
        <translation>Naar bibliotheek…</translation>
    </message>
    <message>
        <source>Save this pattern into a library, in the place of the one of its name</source>
        <translation>Dit patroon in een bibliotheek opslaan, in plaats van het patroon met dezelfde naam</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Omzetten…</translation>
    </message>
    <message>
        <source>Scale, turn, mirror or convert the units of this pattern</source>
        <translation>Dit patroon schalen, draaien, spiegelen of naar andere eenheden omzetten</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>The fewest line families that draw the same lines</source>
        <translation>Zo weinig mogelijk lijnfamilies die dezelfde lijnen tekenen</translation>
    </message>
    <message>
        <source>The pattern cannot be transformed: </source>
        <translation>Het patroon kan niet worden omgezet: </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>The pattern cannot be tidied: </source>
        <translation>Het patroon kan niet worden opgeschoond: </translation>
    </message>
</context>
<context>
    <name>quiltmark::Journal</name>
    <message>
        <source>The journal that keeps unsaved work cannot be written:
%1
Work that is not saved is lost when the program ends.</source>
        <translation>Het journaal dat niet-opgeslagen werk bewaart kan niet worden geschreven:
%1
Werk dat niet is opgeslagen gaat verloren als het programma stopt.</translation>
    </message>
    <message>
        <source>The journal of unsaved work could not be read (%1).
It was set aside as &quot;%2&quot;; the program starts afresh.</source>
        <translation>Het journaal van niet-opgeslagen werk kon niet worden gelezen (%1).
Het is opzijgezet als &quot;%2&quot;; het programma begint opnieuw.</translation>
    </message>
    <message>
        <source>The journal of unsaved work &quot;%1&quot; could not be read (%2); the program starts afresh.</source>
        <translation>Het journaal van niet-opgeslagen werk &quot;%1&quot; kon niet worden gelezen (%2); het programma begint opnieuw.</translation>
    </message>
</context>
<context>
    <name>quiltmark::LibraryBrowser</name>
    <message>
        <source>1 family</source>
        <translation>1 lijnfamilie</translation>
    </message>
    <message>
        <source>%1 families</source>
        <translation>%1 lijnfamilies</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(geen naam)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <translation>Filteren op naam of beschrijving</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> · line %1</source>
        <translation> · regel %1</translation>
    </message>
    <message>
        <source>Library - </source>
        <translation>Bibliotheek - </translation>
    </message>
    <message>
        <source>1 pattern</source>
        <translation>1 patroon</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 patronen</translation>
    </message>
    <message>
        <source>, %1 shown</source>
        <translation>, %1 getoond</translation>
    </message>
</context>
<context>
    <name>quiltmark::MainWindow</name>
    <message>
        <source>hatchfiles|*.pat</source>
        <translation>Arceringsbestanden|*.pat</translation>
    </message>
    <message>
        <source>Textfile|*.txt</source>
        <translation>Tekstbestanden|*.txt</translation>
    </message>
    <message>
        <source>All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</source>
        <translation>Alle (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</translation>
    </message>
    <message>
        <source>|PCX Image (*.pcx)|*.pcx|ANI Image (*.ani)|*.ani|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf</source>
        <translation>|PCX-afbeelding (*.pcx)|*.pcx|ANI-afbeelding (*.ani)|*.ani|JPEG-afbeelding (*.jpg)|*.jpg|JPEG-afbeelding (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Pictogrammen (*.ico)|*.ico|Enhanced metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>|PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg</source>
        <translation>|PNG-afbeelding (*.png)|*.png|SVG-tekening (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open Hatchfile</source>
        <translation>Arceringsbestand openen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Regel toevoegen</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Regel verwijderen</translation>
    </message>
    <message>
        <source>Save list with coordinations</source>
        <translation>Lijst met coördinaten opslaan</translation>
    </message>
    <message>
        <source>Open list with coordinations</source>
        <translation>Lijst met coördinaten openen</translation>
    </message>
    <message>
        <source>Open background image</source>
        <translation>Achtergrondafbeelding openen</translation>
    </message>
    <message>
        <source>Clear background image</source>
        <translation>Achtergrondafbeelding wissen</translation>
    </message>
    <message>
        <source>explanation how to use free figurepattern</source>
        <translation>Uitleg bij het vrije figuurpatroon</translation>
    </message>
    <message>
        <source>Free figurepattern</source>
        <translation>Vrij figuurpatroon</translation>
    </message>
    <message>
        <source>Free linespattern</source>
        <translation>Vrij lijnenpatroon</translation>
    </message>
    <message>
        <source>Brick pattern</source>
        <translation>Metselverband</translation>
    </message>
    <message>
        <source>Create Hatch on the tab that is shown</source>
        <translation>Arceren op het getoonde tabblad</translation>
    </message>
    <message>
        <source>Save the tab&apos;s own document: on the figure tab its list with coordinates, on the other tabs the pattern (as Create Hatch)</source>
        <translation>Het eigen document van het tabblad opslaan: op het figuurtabblad de lijst met coördinaten, op de andere tabbladen het patroon (als Arceren)</translation>
    </message>
    <message>
        <source>Open: a list with coordinates on the figure tab, a pattern file on the lines tab</source>
        <translation>Openen: een lijst met coördinaten op het figuurtabblad, een arceringsbestand op het lijnentabblad</translation>
    </message>
    <message>
        <source>A new figure</source>
        <translation>Een nieuwe figuur</translation>
    </message>
    <message>
        <source>Undo the last edit of the grid (typing a cell, adding, deleting or pasting rows, a drawn or cut segment, a new figure, an opened file)</source>
        <translation>De laatste wijziging van de tabel ongedaan maken (een getypte cel, toegevoegde, verwijderde of geplakte rijen, een getekend of afgesneden lijnstuk, een nieuwe figuur, een geopend bestand)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Add a row to the grid that has the focus</source>
        <translation>Een rij toevoegen aan de tabel met de focus</translation>
    </message>
    <message>
        <source>Delete the selected row of the grid that has the focus</source>
        <translation>De geselecteerde rij verwijderen uit de tabel met de focus</translation>
    </message>
    <message>
        <source>On the canvas: delete the segment selected there (a click on the canvas gives it the keys)</source>
        <translation>Op het tekenvlak: het daar geselecteerde lijnstuk verwijderen (een klik op het tekenvlak geeft het de toetsen)</translation>
    </message>
    <message>
        <source>Paste a block of cells copied from a spreadsheet into the grid, from the selected cell on; rows are added as needed</source>
        <translation>Een blok cellen uit een rekenblad in de tabel plakken, vanaf de geselecteerde cel; rijen worden zo nodig toegevoegd</translation>
    </message>
    <message>
        <source>On the canvas: show the whole tile with a margin (the wheel zooms about the mouse, a middle drag or Space and drag moves the view)</source>
        <translation>Op het tekenvlak: de hele tegel met een marge tonen (het wieltje zoomt rond de muis, slepen met de middelste knop of Spatie en slepen verschuift het beeld)</translation>
    </message>
    <message>
        <source>Cancel a segment you have started</source>
        <translation>Een begonnen lijnstuk afbreken</translation>
    </message>
    <message>
        <source>While drawing: lock the line to horizontal or vertical</source>
        <translation>Tijdens het tekenen: de lijn horizontaal of verticaal vastzetten</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 tot 9</translation>
    </message>
    <message>
        <source>While drawing: type the segment&apos;s length</source>
        <translation>Tijdens het tekenen: de lengte van het lijnstuk typen</translation>
    </message>
    <message>
        <source>In a grid: end typing a cell; a row of the figure is then cut back to its tile</source>
        <translation>In een tabel: het typen van een cel beëindigen; een rij van de figuur wordt dan tot haar tegel ingekort</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Deze hulp</translation>
    </message>
    <message>
        <source>Preview: a picture of the pattern the tab would write now, and what a drawing program will make of it; it follows your edits</source>
        <translation>Voorbeeld: een afbeelding van het patroon dat het tabblad nu zou schrijven, en wat een tekenprogramma ervan maakt; het volgt uw wijzigingen</translation>
    </message>
    <message>
        <source>Close Quiltmark</source>
        <translation>Quiltmark sluiten</translation>
    </message>
    <message>
        <source>Open library</source>
        <translation>Bibliotheek openen</translation>
    </message>
    <message>
        <source>Save into library</source>
        <translation>In bibliotheek opslaan</translation>
    </message>
    <message>
        <source>Preview (%1)</source>
        <translation>Voorbeeld (%1)</translation>
    </message>
</context>
<context>
    <name>quiltmark::PreviewWindow</name>
    <message>
        <source>Export view</source>
        <translation>Beeld exporteren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Check for:</source>
        <translation>Controleren voor:</translation>
    </message>
    <message>
        <source>any program</source>
        <translation>elk programma</translation>
    </message>
    <message>
        <source>Whose rules the check adds to the ones every program has</source>
        <translation>Wiens regels de controle toevoegt aan die van elk programma</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Back to the first view: about 3 by 3 repeats</source>
        <translation>Terug naar het eerste beeld: ongeveer 3 bij 3 herhalingen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Drag to move, turn the wheel to zoom</source>
        <translation>Slepen om te verschuiven, aan het wieltje draaien om te zoomen</translation>
    </message>
    <message>
        <source>The check finds nothing to mend.</source>
        <translation>De controle vindt niets te verbeteren.</translation>
    </message>
    <message>
        <source>This tab makes no pattern.</source>
        <translation>Dit tabblad maakt geen patroon.</translation>
    </message>
    <message>
        <source> (updating...)</source>
        <translation> (bijwerken…)</translation>
    </message>
    <message>
        <source>There is no picture to export:
</source>
        <translation>Er is geen afbeelding om te exporteren:
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>A view is exported as PNG or SVG: the file name must end in .png or .svg.</source>
        <translation>Een beeld wordt als PNG of SVG geëxporteerd: de bestandsnaam moet op .png of .svg eindigen.</translation>
    </message>
    <message>
        <source>The picture cannot be made at this size.</source>
        <translation>De afbeelding kan op deze grootte niet worden gemaakt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>Het bestand &quot;%1&quot; bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Export view</source>
        <comment>title of the question whether to replace a file</comment>
        <translation>Bestand vervangen?</translation>
    </message>
    <message>
        <source>The rows that need attention: no line family, or a dash that ends more than 0.0005 drawing units from the drawn end</source>
        <translation>De rijen die aandacht vragen: geen lijnfamilie, of een streep die meer dan 0,0005 tekeneenheden van het getekende eind eindigt</translation>
    </message>
    <message>
        <source>PNG image|*.png|SVG picture|*.svg|SVG tile|*.svg</source>
        <translation>PNG-afbeelding|*.png|SVG-afbeelding|*.svg|SVG-tegel|*.svg</translation>
    </message>
    <message>
        <source>SVG tile</source>
        <translation>SVG-tegel</translation>
    </message>
    <message>
        <source>Save the view as a PNG or SVG picture, or one repeat as an SVG tile</source>
        <translation>Het beeld als PNG- of SVG-afbeelding opslaan, of één herhaling als SVG-tegel</translation>
    </message>
    <message>
        <source>The old file cannot be moved to the trash; nothing was written.</source>
        <translation>Het oude bestand kan niet naar de prullenbak; er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>quiltmark::TransformDialog</name>
    <message>
        <source>Transform</source>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-as</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Schaal:</translation>
    </message>
    <message>
        <source>Angle (degrees):</source>
        <translation>Hoek (graden):</translation>
    </message>
    <message>
        <source>Mirror about:</source>
        <translation>Spiegelen in:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Multiply every length by this factor (above 0)</source>
        <translation>Elke lengte met deze factor vermenigvuldigen (groter dan 0)</translation>
    </message>
    <message>
        <source>Turn about the origin, counter-clockwise, after the scale</source>
        <translation>Draaien om de oorsprong, tegen de klok in, na het schalen</translation>
    </message>
    <message>
        <source>Mirror about an axis, after the turn</source>
        <translation>Spiegelen in een as, na het draaien</translation>
    </message>
    <message>
        <source>Convert to millimetres or inches, by exactly 25.4</source>
        <translation>Omzetten naar millimeters of inches, met precies 25,4</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; is not a number.</source>
        <translation>De schaal &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>The angle &quot;%1&quot; is not a number.</source>
        <translation>De hoek &quot;%1&quot; is geen getal.</translation>
    </message>
</context>
</TS>
