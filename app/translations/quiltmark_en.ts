<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>Wrong value input</source>
        <translation>Wrong value entered</translation>
    </message>
    <message>
        <source>Halfstone pattern</source>
        <translation>Half-stone pattern</translation>
    </message>
    <message>
        <source>Tile pattern</source>
        <translation>Tile pattern</translation>
    </message>
    <message>
        <source>Cross pattern</source>
        <translation>Cross pattern</translation>
    </message>
    <message>
        <source>Englisch pattern</source>
        <translation>English pattern</translation>
    </message>
    <message>
        <source>Chain pattern</source>
        <translation>Chain pattern</translation>
    </message>
    <message>
        <source>Heads pattern</source>
        <translation>Header pattern</translation>
    </message>
    <message>
        <source>Three kwartstone pattern</source>
        <translation>Three-quarter-stone pattern</translation>
    </message>
    <message>
        <source>Standing pattern</source>
        <translation>Standing pattern</translation>
    </message>
    <message>
        <source>Flemish pattern</source>
        <translation>Flemish pattern</translation>
    </message>
    <message>
        <source>Wild pattern</source>
        <translation>Wild pattern</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Replace file?</translation>
    </message>
    <message>
        <source>File already exists Overwrite?</source>
        <translation>The file exists already. Replace it?</translation>
    </message>
    <message>
        <source>File can not be erased</source>
        <translation>The old file could not be moved to the trash, so nothing was written.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open list</translation>
    </message>
    <message>
        <source>Open list and drop current figure?</source>
        <translation>Open the list and drop the current figure?</translation>
    </message>
    <message>
        <source>Incorrect X-SIZE in file</source>
        <translation>The X-SIZE in the file is wrong</translation>
    </message>
    <message>
        <source>Incorrect Y-SIZE in file</source>
        <translation>The Y-SIZE in the file is wrong</translation>
    </message>
    <message>
        <source>Pas op!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen de rest gaat verloren!</source>
        <translation>This file holds more than one pattern: only the first is read, the others are lost!</translation>
    </message>
    <message>
        <source>No valid number entered</source>
        <translation>No valid number entered</translation>
    </message>
    <message>
        <source>accurate</source>
        <translation>accurate</translation>
    </message>
    <message>
        <source>middel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This file contans more than one hatch, only the first is loaded others are lost!</source>
        <translation>This file holds more than one pattern: only the first is loaded, the others are lost!</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Error reading hatchfile</source>
        <translation>Error reading the pattern file</translation>
    </message>
    <message>
        <source>The hatch has no name: type a name for the pattern, a drawing program lists it by that name.</source>
        <translation>The pattern has no name: type a name for it, a drawing program lists the pattern by that name.</translation>
    </message>
    <message>
        <source>&quot;Stone length + joint&quot; (%1) is smaller than &quot;Stone length&quot; (%2): the joint between the stones would be negative.</source>
        <translation>&quot;Stone length + joint&quot; (%1) is smaller than &quot;Stone length&quot; (%2): the joint between the stones would be negative.</translation>
    </message>
    <message>
        <source>&quot;Stone thickness + joint&quot; (%1) is smaller than &quot;Stone thickness&quot; (%2): the joint between the courses would be negative.</source>
        <translation>&quot;Stone thickness + joint&quot; (%1) is smaller than &quot;Stone thickness&quot; (%2): the joint between the courses would be negative.</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Length %1</translation>
    </message>
    <message>
        <source>Angle %1°</source>
        <translation>Angle %1°</translation>
    </message>
    <message>
        <source>X start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>Y start</source>
        <translation>Y start</translation>
    </message>
    <message>
        <source>X end</source>
        <translation>X end</translation>
    </message>
    <message>
        <source>Y end</source>
        <translation>Y end</translation>
    </message>
    <message>
        <source>The figure cannot be converted: its tile is %1 by %2, and both width and height must be greater than 0. Create a new figure first.</source>
        <translation>The figure cannot be converted: its tile is %1 by %2, and both width and height must be greater than 0. Create a new figure first.</translation>
    </message>
    <message>
        <source>No solutions found for line: %1</source>
        <translation>No solutions found for line: %1</translation>
    </message>
    <message>
        <source>Line %1: the segment has no length</source>
        <translation>Line %1: the segment has no length</translation>
    </message>
    <message>
        <source>Line %1: the pattern ends %2 from the drawn end</source>
        <translation>Line %1: the pattern ends %2 from the drawn end</translation>
    </message>
    <message>
        <source>Line %1: written in %2 characters, the pattern misses its tile by %3</source>
        <translation>Line %1: written in %2 characters, the pattern misses its tile by %3</translation>
    </message>
    <message>
        <source>The grid holds one pen-down and one pen-up length per line family, so the further dash lengths of these families were left out: %1.</source>
        <translation>The grid holds one pen-down and one pen-up length per line family, so the further dash lengths of these families were left out: %1.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>A cell does not hold a number, so nothing was written:</source>
        <translation>A cell does not hold a number, so nothing was written:</translation>
    </message>
    <message>
        <source>These cells do not hold a number, so nothing was written:</source>
        <translation>These cells do not hold a number, so nothing was written:</translation>
    </message>
    <message>
        <source>Row %1, %2: &quot;%3&quot;</source>
        <translation>Row %1, %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>X shift</source>
        <translation>X shift</translation>
    </message>
    <message>
        <source>Y shift</source>
        <translation>Y shift</translation>
    </message>
    <message>
        <source>Pen Down</source>
        <translation>Pen Down</translation>
    </message>
    <message>
        <source>Pen Up</source>
        <translation>Pen Up</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>LibraryFlow</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The library holds a pattern named &quot;%1&quot; already. Replace it?</source>
        <translation>The library already holds a pattern named &quot;%1&quot;. Replace it?</translation>
    </message>
    <message>
        <source>The old library could not be moved to the trash, so it was left as it was.</source>
        <translation>The old library could not be moved to the trash, so it was left as it was.</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Library</source>
        <comment>title of the question whether to replace a pattern</comment>
        <translation>Replace pattern?</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>There are too many lines to show here: zoom in, or press Fit.</source>
        <translation>There are too many lines to show here: zoom in, or press Fit.</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>Hach bestaat al. Deze wissen?</source>
        <translation>The file exists already. Replace it?</translation>
    </message>
    <message>
        <source>Error deleting hatchfile</source>
        <translation>The old file could not be moved to the trash, so nothing was written.</translation>
    </message>
    <message>
        <source>Hachfile exist. Delete thid one?</source>
        <translation>The file exists already. Replace it?</translation>
    </message>
    <message>
        <source>An error occurred while deleting the hatchfile</source>
        <translation>The old file could not be moved to the trash, so nothing was written.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>title of the question whether to replace a file</comment>
        <translation>Replace file?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabContext</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>WriteTargetBox</name>
    <message>
        <source>Write for:</source>
        <translation>Write for:</translation>
    </message>
    <message>
        <source>Any reader</source>
        <translation>Any program</translation>
    </message>
    <message>
        <source>AutoCAD: lines of at most 80 characters, a name without blanks and the file named after it, an empty line at the end.
FreeCAD: every line family in the form FreeCAD&apos;s TechDraw draws right, the same lines as for any reader</source>
        <translation>AutoCAD: lines of at most 80 characters, a name without blanks and the file named after it, an empty line at the end.
FreeCAD: every line family in the form FreeCAD&apos;s TechDraw draws right, the same lines as for any reader</translation>
    </message>
</context>
<context>
    <name>quiltmark::AboutDialog</name>
    <message>
        <source>Quiltmark home page</source>
        <translation>Quiltmark home page</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About Quiltmark</translation>
    </message>
    <message>
        <source>The window speaks this language from the next start of Quiltmark on.</source>
        <translation>Quiltmark shows this language from its next start on.</translation>
    </message>
    <message>
        <source>Version 1.1.0.1  (5 April 2011)</source>
        <translation>Version 1.1.0.1  (5 April 2011)</translation>
    </message>
    <message>
        <source>© 2011 The Quiltmark authors</source>
        <translation>© 2011 The Quiltmark authors</translation>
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
        <translation>Brick patterns</translation>
    </message>
    <message>
        <source>Stone length:</source>
        <translation>Stone length:</translation>
    </message>
    <message>
        <source>Stone length + joint:</source>
        <translation>Stone length + joint:</translation>
    </message>
    <message>
        <source>Stone thickness:</source>
        <translation>Stone thickness:</translation>
    </message>
    <message>
        <source>Stone thickness + joint:</source>
        <translation>Stone thickness + joint:</translation>
    </message>
    <message>
        <source>Name Hatch:</source>
        <translation>Hatch name:</translation>
    </message>
    <message>
        <source>Angular distortion:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>-360 tot 360</source>
        <translation>-360 to 360</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Create Hatch</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Save into library…</source>
        <translation>Save into library…</translation>
    </message>
    <message>
        <source>Save this pattern into a library, in the place of the one of its name</source>
        <translation>Save this pattern into a library, in place of the one with its name</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is not a number.</translation>
    </message>
</context>
<context>
    <name>quiltmark::DxfImportDialog</name>
    <message>
        <source>Import drawing</source>
        <translation>Import drawing</translation>
    </message>
    <message>
        <source>Chord tolerance:</source>
        <translation>Chord tolerance:</translation>
    </message>
    <message>
        <source>0.1 % of the tile&apos;s longer side</source>
        <translation>0.1 % of the tile&apos;s longer side</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Drawing: %1</source>
        <translation>Drawing: %1</translation>
    </message>
    <message>
        <source>up to 3 decimals</source>
        <translation>up to 3 decimals</translation>
    </message>
    <message>
        <source>Tile, when the drawing has no rectangle on the layer TILE
(empty: the drawing&apos;s extents, or an SVG&apos;s viewBox):</source>
        <translation>Tile, when the drawing has no rectangle on the layer TILE
(empty: the drawing&apos;s extents, or an SVG&apos;s viewBox):</translation>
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
        <translation>DXF drawing|*.dxf</translation>
    </message>
    <message>
        <source>Import drawing</source>
        <translation>Import drawing</translation>
    </message>
    <message>
        <source>Export drawing</source>
        <translation>Export drawing</translation>
    </message>
    <message>
        <source>Import drawing…</source>
        <translation>Import drawing…</translation>
    </message>
    <message>
        <source>Export drawing…</source>
        <translation>Export drawing…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Drawing (DXF, SVG)|*.dxf;*.svg|DXF drawing|*.dxf|SVG drawing|*.svg</source>
        <translation>Drawing (DXF, SVG)|*.dxf;*.svg|DXF drawing|*.dxf|SVG drawing|*.svg</translation>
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
        <translation>New figure pattern</translation>
    </message>
    <message>
        <source>Size figure:</source>
        <translation>Size of the figure:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quiltmark::FreeFigureTab</name>
    <message>
        <source>Save into library…</source>
        <translation>Save into library…</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>X start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>Y start</source>
        <translation>Y start</translation>
    </message>
    <message>
        <source>X end</source>
        <translation>X end</translation>
    </message>
    <message>
        <source>Y end</source>
        <translation>Y end</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Create new figurepattern</source>
        <translation>Create a new figure pattern</translation>
    </message>
    <message>
        <source>Snap on</source>
        <translation>Snap on</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>Thick lines on screen</source>
        <translation>Thick lines on screen</translation>
    </message>
    <message>
        <source>Selectionmode</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Drawmode</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Refresch</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Type arcering</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Type Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Hatch name:</source>
        <translation>Hatch name:</translation>
    </message>
    <message>
        <source>accuracy:</source>
        <translation>Accuracy:</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Create Hatch</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Show the whole tile (Home); the wheel zooms, a middle drag or Space and drag moves the view</source>
        <translation>Show the whole tile (Home); the wheel zooms, a middle drag or Space and drag moves the view</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Show the figure faintly in the neighbouring tiles</source>
        <translation>Show the figure faintly in the neighbouring tiles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: this row is not drawn and not converted.</source>
        <translation>&quot;%1&quot; is not a number: this row is not drawn and not converted.</translation>
    </message>
    <message>
        <source>Line %1: a cell is no number, the row is left out</source>
        <translation>Line %1: a cell is not a number, the row is left out</translation>
    </message>
    <message>
        <source>Line %1: the dash end cannot be measured</source>
        <translation>Line %1: the dash end cannot be measured</translation>
    </message>
    <message>
        <source>Line %1: a cell is empty and counts as 0</source>
        <translation>Line %1: a cell is empty and counts as 0</translation>
    </message>
    <message>
        <source>Line %1: a cell is empty, no line family</source>
        <translation>Line %1: a cell is empty, no line family</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>1 more line ends on the drawn end (within %1)</source>
        <translation>1 more line ends on the drawn end (within %1)</translation>
    </message>
    <message>
        <source>%1 more lines end on the drawn end (within %2)</source>
        <translation>%1 more lines end on the drawn end (within %2)</translation>
    </message>
</context>
<context>
    <name>quiltmark::FreeLinesTab</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Naam van de arcering</source>
        <translation>Name of the pattern</translation>
    </message>
    <message>
        <source>Type arcering</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Type Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Delete line</translation>
    </message>
    <message>
        <source>How is a PAT-file built</source>
        <translation>How a PAT file is built</translation>
    </message>
    <message>
        <source>Open an hatchfile</source>
        <translation>Open a pattern file</translation>
    </message>
    <message>
        <source>Name Hatch:</source>
        <translation>Hatch name:</translation>
    </message>
    <message>
        <source>Create Hatch</source>
        <translation>Create Hatch</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Library…</translation>
    </message>
    <message>
        <source>Open a pattern from a library of patterns</source>
        <translation>Open a pattern from a library of patterns</translation>
    </message>
    <message>
        <source>Save into library…</source>
        <translation>Save into library…</translation>
    </message>
    <message>
        <source>Save this pattern into a library, in the place of the one of its name</source>
        <translation>Save this pattern into a library, in place of the one with its name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Transform…</translation>
    </message>
    <message>
        <source>Scale, turn, mirror or convert the units of this pattern</source>
        <translation>Scale, turn, mirror or convert the units of this pattern</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Tidy</translation>
    </message>
    <message>
        <source>The fewest line families that draw the same lines</source>
        <translation>The fewest line families that draw the same lines</translation>
    </message>
    <message>
        <source>The pattern cannot be transformed: </source>
        <translation>The pattern cannot be transformed: </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>The pattern cannot be tidied: </source>
        <translation>The pattern cannot be tidied: </translation>
    </message>
</context>
<context>
    <name>quiltmark::Journal</name>
    <message>
        <source>The journal that keeps unsaved work cannot be written:
%1
Work that is not saved is lost when the program ends.</source>
        <translation>The journal that keeps unsaved work cannot be written:
%1
Work that is not saved is lost when the program ends.</translation>
    </message>
    <message>
        <source>The journal of unsaved work could not be read (%1).
It was set aside as &quot;%2&quot;; the program starts afresh.</source>
        <translation>The journal of unsaved work could not be read (%1).
It was set aside as &quot;%2&quot;; the program starts afresh.</translation>
    </message>
    <message>
        <source>The journal of unsaved work &quot;%1&quot; could not be read (%2); the program starts afresh.</source>
        <translation>The journal of unsaved work &quot;%1&quot; could not be read (%2); the program starts afresh.</translation>
    </message>
</context>
<context>
    <name>quiltmark::LibraryBrowser</name>
    <message>
        <source>1 family</source>
        <translation>1 line family</translation>
    </message>
    <message>
        <source>%1 families</source>
        <translation>%1 line families</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <translation>Filter by name or description</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> · line %1</source>
        <translation> · line %1</translation>
    </message>
    <message>
        <source>Library - </source>
        <translation>Library - </translation>
    </message>
    <message>
        <source>1 pattern</source>
        <translation>1 pattern</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 patterns</translation>
    </message>
    <message>
        <source>, %1 shown</source>
        <translation>, %1 shown</translation>
    </message>
</context>
<context>
    <name>quiltmark::MainWindow</name>
    <message>
        <source>hatchfiles|*.pat</source>
        <translation>Pattern files|*.pat</translation>
    </message>
    <message>
        <source>Textfile|*.txt</source>
        <translation>Text files|*.txt</translation>
    </message>
    <message>
        <source>All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</source>
        <translation>All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</translation>
    </message>
    <message>
        <source>|PCX Image (*.pcx)|*.pcx|ANI Image (*.ani)|*.ani|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf</source>
        <translation>|PCX image (*.pcx)|*.pcx|ANI image (*.ani)|*.ani|JPEG image (*.jpg)|*.jpg|JPEG image (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <source>|PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg</source>
        <translation>|PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open Hatchfile</source>
        <translation>Open pattern file</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Delete line</translation>
    </message>
    <message>
        <source>Save list with coordinations</source>
        <translation>Save list with coordinates</translation>
    </message>
    <message>
        <source>Open list with coordinations</source>
        <translation>Open list with coordinates</translation>
    </message>
    <message>
        <source>Open background image</source>
        <translation>Open background image</translation>
    </message>
    <message>
        <source>Clear background image</source>
        <translation>Clear background image</translation>
    </message>
    <message>
        <source>explanation how to use free figurepattern</source>
        <translation>How to use the free figure pattern</translation>
    </message>
    <message>
        <source>Free figurepattern</source>
        <translation>Free figure pattern</translation>
    </message>
    <message>
        <source>Free linespattern</source>
        <translation>Free lines pattern</translation>
    </message>
    <message>
        <source>Brick pattern</source>
        <translation>Brick pattern</translation>
    </message>
    <message>
        <source>Create Hatch on the tab that is shown</source>
        <translation>Create Hatch on the tab that is shown</translation>
    </message>
    <message>
        <source>Save the tab&apos;s own document: on the figure tab its list with coordinates, on the other tabs the pattern (as Create Hatch)</source>
        <translation>Save the tab&apos;s own document: on the figure tab its list with coordinates, on the other tabs the pattern (as Create Hatch)</translation>
    </message>
    <message>
        <source>Open: a list with coordinates on the figure tab, a pattern file on the lines tab</source>
        <translation>Open: a list with coordinates on the figure tab, a pattern file on the lines tab</translation>
    </message>
    <message>
        <source>A new figure</source>
        <translation>A new figure</translation>
    </message>
    <message>
        <source>Undo the last edit of the grid (typing a cell, adding, deleting or pasting rows, a drawn or cut segment, a new figure, an opened file)</source>
        <translation>Undo the last edit of the grid (typing a cell, adding, deleting or pasting rows, a drawn or cut segment, a new figure, an opened file)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Add a row to the grid that has the focus</source>
        <translation>Add a row to the grid that has the focus</translation>
    </message>
    <message>
        <source>Delete the selected row of the grid that has the focus</source>
        <translation>Delete the selected row of the grid that has the focus</translation>
    </message>
    <message>
        <source>On the canvas: delete the segment selected there (a click on the canvas gives it the keys)</source>
        <translation>On the canvas: delete the segment selected there (a click on the canvas gives it the keys)</translation>
    </message>
    <message>
        <source>Paste a block of cells copied from a spreadsheet into the grid, from the selected cell on; rows are added as needed</source>
        <translation>Paste a block of cells copied from a spreadsheet into the grid, from the selected cell on; rows are added as needed</translation>
    </message>
    <message>
        <source>On the canvas: show the whole tile with a margin (the wheel zooms about the mouse, a middle drag or Space and drag moves the view)</source>
        <translation>On the canvas: show the whole tile with a margin (the wheel zooms about the mouse, a middle drag or Space and drag moves the view)</translation>
    </message>
    <message>
        <source>Cancel a segment you have started</source>
        <translation>Cancel a segment you have started</translation>
    </message>
    <message>
        <source>While drawing: lock the line to horizontal or vertical</source>
        <translation>While drawing: lock the line to horizontal or vertical</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 to 9</translation>
    </message>
    <message>
        <source>While drawing: type the segment&apos;s length</source>
        <translation>While drawing: type the segment&apos;s length</translation>
    </message>
    <message>
        <source>In a grid: end typing a cell; a row of the figure is then cut back to its tile</source>
        <translation>In a grid: end typing a cell; a row of the figure is then cut back to its tile</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>Preview: a picture of the pattern the tab would write now, and what a drawing program will make of it; it follows your edits</source>
        <translation>Preview: a picture of the pattern the tab would write now, and what a drawing program will make of it; it follows your edits</translation>
    </message>
    <message>
        <source>Close Quiltmark</source>
        <translation>Close Quiltmark</translation>
    </message>
    <message>
        <source>Open library</source>
        <translation>Open library</translation>
    </message>
    <message>
        <source>Save into library</source>
        <translation>Save into library</translation>
    </message>
    <message>
        <source>Preview (%1)</source>
        <translation>Preview (%1)</translation>
    </message>
</context>
<context>
    <name>quiltmark::PreviewWindow</name>
    <message>
        <source>Export view</source>
        <translation>Export view</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Check for:</source>
        <translation>Check for:</translation>
    </message>
    <message>
        <source>any program</source>
        <translation>any program</translation>
    </message>
    <message>
        <source>Whose rules the check adds to the ones every program has</source>
        <translation>Whose rules the check adds to the ones every program has</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Back to the first view: about 3 by 3 repeats</source>
        <translation>Back to the first view: about 3 by 3 repeats</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Drag to move, turn the wheel to zoom</source>
        <translation>Drag to move, turn the wheel to zoom</translation>
    </message>
    <message>
        <source>The check finds nothing to mend.</source>
        <translation>The check finds nothing to mend.</translation>
    </message>
    <message>
        <source>This tab makes no pattern.</source>
        <translation>This tab makes no pattern.</translation>
    </message>
    <message>
        <source> (updating...)</source>
        <translation> (updating…)</translation>
    </message>
    <message>
        <source>There is no picture to export:
</source>
        <translation>There is no picture to export:
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A view is exported as PNG or SVG: the file name must end in .png or .svg.</source>
        <translation>A view is exported as PNG or SVG: the file name must end in .png or .svg.</translation>
    </message>
    <message>
        <source>The picture cannot be made at this size.</source>
        <translation>The picture cannot be made at this size.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>The file &quot;%1&quot; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Export view</source>
        <comment>title of the question whether to replace a file</comment>
        <translation>Replace file?</translation>
    </message>
    <message>
        <source>The rows that need attention: no line family, or a dash that ends more than 0.0005 drawing units from the drawn end</source>
        <translation>The rows that need attention: no line family, or a dash that ends more than 0.0005 drawing units from the drawn end</translation>
    </message>
    <message>
        <source>PNG image|*.png|SVG picture|*.svg|SVG tile|*.svg</source>
        <translation>PNG image|*.png|SVG picture|*.svg|SVG tile|*.svg</translation>
    </message>
    <message>
        <source>SVG tile</source>
        <translation>SVG tile</translation>
    </message>
    <message>
        <source>Save the view as a PNG or SVG picture, or one repeat as an SVG tile</source>
        <translation>Save the view as a PNG or SVG picture, or one repeat as an SVG tile</translation>
    </message>
    <message>
        <source>The old file cannot be moved to the trash; nothing was written.</source>
        <translation>The old file cannot be moved to the trash; nothing was written.</translation>
    </message>
</context>
<context>
    <name>quiltmark::TransformDialog</name>
    <message>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Angle (degrees):</source>
        <translation>Angle (degrees):</translation>
    </message>
    <message>
        <source>Mirror about:</source>
        <translation>Mirror about:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Multiply every length by this factor (above 0)</source>
        <translation>Multiply every length by this factor (above 0)</translation>
    </message>
    <message>
        <source>Turn about the origin, counter-clockwise, after the scale</source>
        <translation>Turn about the origin, counter-clockwise, after the scale</translation>
    </message>
    <message>
        <source>Mirror about an axis, after the turn</source>
        <translation>Mirror about an axis, after the turn</translation>
    </message>
    <message>
        <source>Convert to millimetres or inches, by exactly 25.4</source>
        <translation>Convert to millimetres or inches, by exactly 25.4</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; is not a number.</source>
        <translation>The scale &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>The angle &quot;%1&quot; is not a number.</source>
        <translation>The angle &quot;%1&quot; is not a number.</translation>
    </message>
</context>
</TS>
