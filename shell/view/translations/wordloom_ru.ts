<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Создать новый проект</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save current project</source>
        <translation>Сохранить текущий проект</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save current project with different name</source>
        <translation>Сохранить текущий проект под другим именем</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close current project</source>
        <translation>Закрыть текущий проект</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cross-word export</source>
        <translation>Экспорт сканворда</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Build project</source>
        <translation>Построить проект</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop building current project</source>
        <translation>Остановить построение текущего проекта</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset current project</source>
        <translation>Сбросить текущий проект</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Project options</source>
        <translation>Параметры проекта</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>View result</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Refresh View</source>
        <translation>Обновить вид</translation>
    </message>
    <message>
        <source>Refresh view</source>
        <translation>Обновить вид</translation>
    </message>
    <message>
        <source>format</source>
        <translation>формат</translation>
    </message>
    <message>
        <source>Fonts and colors</source>
        <translation>Шрифты и цвета</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Изменить слово</translation>
    </message>
    <message>
        <source>Delete word</source>
        <translation>Удалить слово</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Check all words</source>
        <translation>Отметить все слова</translation>
    </message>
    <message>
        <source>UnCheckUsed</source>
        <translation>Снять использованные</translation>
    </message>
    <message>
        <source>Uncheck used words</source>
        <translation>Снять отметку с использованных слов</translation>
    </message>
    <message>
        <source>UnCheckSome</source>
        <translation>Снять часть</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Добавить проект</translation>
    </message>
    <message>
        <source>Add project to current batch</source>
        <translation>Добавить проект в текущий пакет</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Delete project from current batch</source>
        <translation>Удалить проект из текущего пакета</translation>
    </message>
    <message>
        <source>Project up</source>
        <translation>Проект выше</translation>
    </message>
    <message>
        <source>Move up selected project</source>
        <translation>Переместить выбранный проект вверх</translation>
    </message>
    <message>
        <source>Project down</source>
        <translation>Проект ниже</translation>
    </message>
    <message>
        <source>Move down selected project</source>
        <translation>Переместить выбранный проект вниз</translation>
    </message>
    <message>
        <source>Make batch</source>
        <translation>Выполнить пакет</translation>
    </message>
    <message>
        <source>Make all projects from the batch</source>
        <translation>Построить все проекты пакета</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О &amp;программе...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Горизонтально</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Вертикально</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Свернуть все</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Упорядочить все</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Проект</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Последние проекты</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Windows Bitmap</source>
        <translation>Точечный рисунок Windows</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Метафайл Windows</translation>
    </message>
    <message>
        <source>Enhanced Metafile</source>
        <translation>Расширенный метафайл</translation>
    </message>
    <message>
        <source>CorelDraw Script</source>
        <translation>Сценарий CorelDraw</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>SVG Drawing</source>
        <translation>Рисунок SVG</translation>
    </message>
    <message>
        <source>ipuz Puzzle</source>
        <translation>Головоломка ipuz</translation>
    </message>
    <message>
        <source>Wordloom Project</source>
        <translation>Проект Wordloom</translation>
    </message>
    <message>
        <source>Wordloom Batch</source>
        <translation>Пакет Wordloom</translation>
    </message>
    <message>
        <source>Wordloom project</source>
        <translation>Проект Wordloom</translation>
    </message>
    <message>
        <source>JPZ Puzzle</source>
        <translation>Головоломка JPZ</translation>
    </message>
    <message>
        <source>Web Page to Solve</source>
        <translation>Веб-страница для решения</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Save project </source>
        <translation>Сохранить проект </translation>
    </message>
    <message>
        <source>Do you want to save current project?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Check all words?</source>
        <translation>Отметить все слова?</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Probably I can not construct a crossword puzzle with such grid!</source>
        <translation>Вероятно, с такой сеткой сканворд построить не удастся!</translation>
    </message>
    <message>
        <source>Attention! The version of the loaded project (%s) does not correspond to the version of the program (%s). It can become the reason of errors in work of the program.</source>
        <translation>Внимание! Версия загруженного проекта (%s) не соответствует версии программы (%s). Это может стать причиной ошибок в работе программы.</translation>
    </message>
    <message>
        <source>The changes will reset the project!</source>
        <translation>Изменения сбросят проект!</translation>
    </message>
    <message>
        <source>I can not build the project.</source>
        <translation>Не удаётся построить проект.</translation>
    </message>
    <message>
        <source>Days-Time: %s-%s / Words: %s / Steps: %s</source>
        <translation>Дни-Время: %s-%s / Слов: %s / Шагов: %s</translation>
    </message>
    <message>
        <source>Words: %s / Max.Size: %s</source>
        <translation>Слов: %s / Макс. длина: %s</translation>
    </message>
    <message>
        <source>The build was stopped.</source>
        <translation>Построение остановлено.</translation>
    </message>
    <message>
        <source>The folder &quot;%s&quot; does not exist.</source>
        <translation>Папка «%s» не существует.</translation>
    </message>
    <message>
        <source>The clue &quot;%s&quot; does not fit its cell even at the smallest font size.</source>
        <translation>Определение «%s» не помещается в клетку даже самым мелким шрифтом.</translation>
    </message>
    <message>
        <source>Paused. Make batch goes on with result %s of %s.</source>
        <translation>Пауза. «Выполнить пакет» продолжит с результата %s из %s.</translation>
    </message>
    <message>
        <source>Paused. No result is left to make.</source>
        <translation>Пауза. Больше нечего строить.</translation>
    </message>
    <message>
        <source>No layout keeps to the limits (longest word %s, crossings %s): %s rules stay broken. Raise the longest word, the crossings or the quantity of words of sizes 2 and 3.</source>
        <translation>Ни одна раскладка не укладывается в ограничения (самое длинное слово %s, пересечений %s): нарушено правил: %s. Увеличьте наибольшую длину слова, число пересечений или количество слов длины 2 и 3.</translation>
    </message>
    <message>
        <source>The vocabulary has too few words to fill this grid (words of %s letters ran short). Use a larger vocabulary or a smaller grid.</source>
        <translation>В словаре слишком мало слов для этой сетки (не хватило слов из %s букв). Возьмите словарь побольше или сетку поменьше.</translation>
    </message>
    <message>
        <source>The layout keeps running out of %s-letter words: raise the quantity of words of size %s.</source>
        <translation>Раскладке всё время не хватает слов из %s букв: увеличьте количество слов длины %s.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;: %s</source>
        <translation>Не удаётся открыть файл «%s»: %s</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%s&quot;: %s</source>
        <translation>Не удаётся прочитать файл «%s»: %s</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%s&quot;: %s</source>
        <translation>Не удаётся записать файл «%s»: %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a valid integer value in section %s</source>
        <translation>«%s» — недопустимое целое значение в разделе %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a valid integer value in section %s of file &quot;%s&quot;</source>
        <translation>«%s» — недопустимое целое значение в разделе %s файла «%s»</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; is not a Wordloom project: it has none of a project file&apos;s sections</source>
        <translation>Файл «%s» не является проектом Wordloom: в нём нет ни одного раздела файла проекта</translation>
    </message>
    <message>
        <source>The project has %s word lines more than a vocabulary holds (%s entries): the puzzles do not use them, and saving the project keeps them in the file.</source>
        <translation>В проекте на %s строк слов больше, чем вмещает словарь (%s записей): сканворды их не используют, а при сохранении проекта они остаются в файле.</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; was not loaded: it begins with the UTF-8 mark, but line %s is not UTF-8 text.</source>
        <translation>Файл словаря «%s» не загружен: он начинается с метки UTF-8, но строка %s — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; was not loaded: it is neither UTF-8 nor Windows-1251 text (see line %s).</source>
        <translation>Файл словаря «%s» не загружен: это не текст ни в UTF-8, ни в Windows-1251 (см. строку %s).</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; is UTF-8 text and was converted to Windows-1251. %s line was left out, because Windows-1251 has no character for:</source>
        <translation>Файл словаря «%s» — текст UTF-8, он преобразован в Windows-1251. Пропущено строк: %s, потому что в Windows-1251 нет символа для:</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; is UTF-8 text and was converted to Windows-1251. %s lines were left out, because Windows-1251 has no character for:</source>
        <translation>Файл словаря «%s» — текст UTF-8, он преобразован в Windows-1251. Пропущено строк: %s, потому что в Windows-1251 нет символов для:</translation>
    </message>
    <message>
        <source>line %s: %s in &quot;%s&quot;</source>
        <translation>строка %s: %s в «%s»</translation>
    </message>
    <message>
        <source>and %s more.</source>
        <translation>и ещё %s.</translation>
    </message>
    <message>
        <source>The vocabulary &quot;%s&quot; has more than %s entries: only the first %s were loaded.</source>
        <translation>В словаре «%s» больше %s записей: загружены только первые %s.</translation>
    </message>
    <message>
        <source>The word list is full: a vocabulary holds at most %s entries.</source>
        <translation>Список слов заполнен: словарь вмещает не более %s записей.</translation>
    </message>
    <message>
        <source>The word index of this vocabulary would take %s MB, more than the %s MB it may take on this machine.</source>
        <translation>Указатель слов этого словаря занял бы %s МБ — больше, чем допустимые на этой машине %s МБ.</translation>
    </message>
    <message>
        <source>Not enough memory to index the vocabulary.</source>
        <translation>Недостаточно памяти для указателя слов словаря.</translation>
    </message>
    <message>
        <source>The letter tree would pass its budget of %s MB at word length %s.</source>
        <translation>Буквенное дерево превысило бы предел в %s МБ на длине слова %s.</translation>
    </message>
    <message>
        <source>Not enough memory for the letter tree of word length %s.</source>
        <translation>Недостаточно памяти для буквенного дерева слов длины %s.</translation>
    </message>
    <message>
        <source>Export folder &quot;%s&quot; does not exist or is not a folder</source>
        <translation>Папка экспорта «%s» не существует или не является папкой</translation>
    </message>
    <message>
        <source>Not enough memory to finish the command.</source>
        <translation>Недостаточно памяти, чтобы завершить команду.</translation>
    </message>
    <message>
        <source>The batch file &quot;%s&quot; lists the batch file &quot;%s&quot;, which is left out: a batch file lists project files only</source>
        <translation>Пакетный файл «%s» перечисляет пакетный файл «%s»; он пропущен: пакетный файл перечисляет только файлы проектов</translation>
    </message>
    <message>
        <source>Cannot write the batch file &quot;%s&quot;: the name &quot;%s&quot; has characters that Windows-1251 cannot hold</source>
        <translation>Не удаётся записать пакетный файл «%s»: в имени «%s» есть символы, которых нет в Windows-1251</translation>
    </message>
    <message>
        <source>The project&apos;s [Export.Count] is &quot;%s&quot;: a number of results cannot be negative</source>
        <translation>В проекте [Export.Count] равно «%s»: число результатов не может быть отрицательным</translation>
    </message>
    <message>
        <source>The scores file &quot;%s&quot; was not read: it is neither UTF-8 nor Windows-1251 text (see line %s). Every word scores 5.</source>
        <translation>Файл оценок «%s» не прочитан: это не текст ни в UTF-8, ни в Windows-1251 (см. строку %s). Все слова получают оценку 5.</translation>
    </message>
    <message>
        <source>The scores file &quot;%s&quot;: %s line was left out, it is not &quot;WORD SCORE&quot; with a score from 1 to 9:</source>
        <translation>Файл оценок «%s»: пропущена %s строка — она не вида «СЛОВО ОЦЕНКА» с оценкой от 1 до 9:</translation>
    </message>
    <message>
        <source>The scores file &quot;%s&quot;: %s lines were left out, they are not &quot;WORD SCORE&quot; with a score from 1 to 9:</source>
        <translation>Файл оценок «%s»: пропущено строк: %s — они не вида «СЛОВО ОЦЕНКА» с оценкой от 1 до 9:</translation>
    </message>
    <message>
        <source>line %s: &quot;%s&quot;</source>
        <translation>строка %s: «%s»</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; does not exist.</source>
        <translation>Файл «%s» не существует.</translation>
    </message>
    <message>
        <source>The project file &quot;%s&quot; does not exist any more: it was left out of the batch.</source>
        <translation>Файла проекта «%s» больше нет: он пропущен в пакете.</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; was read in the form %s: %s line does not fit it and was left out:</source>
        <translation>Файл словаря «%s» прочитан в форме %s: %s строка в неё не вписывается и пропущена:</translation>
    </message>
    <message>
        <source>The vocabulary file &quot;%s&quot; was read in the form %s: %s lines do not fit it and were left out:</source>
        <translation>Файл словаря «%s» прочитан в форме %s: пропущено строк, не вписывающихся в неё: %s —</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%s&quot;: its picture could not be drawn whole (%s)</source>
        <translation>Не удаётся записать файл «%s»: его рисунок не удалось нарисовать целиком (%s)</translation>
    </message>
    <message>
        <source>The program cannot close while a build runs. Stop the build and exit?</source>
        <translation>Программу нельзя закрыть, пока идёт построение. Остановить построение и выйти?</translation>
    </message>
    <message>
        <source>The program cannot close while the vocabulary is being prepared. Exit when it is ready?</source>
        <translation>Программу нельзя закрыть, пока готовится словарь. Выйти, когда он будет готов?</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%s&quot;: there is no finished scanword to solve; build one first</source>
        <translation>Не удаётся записать файл «%s»: нет готового сканворда для решения; сначала постройте его</translation>
    </message>
    <message>
        <source>Exported %s</source>
        <translation>Экспортирован файл %s</translation>
    </message>
    <message>
        <source>Exported %s files to %s</source>
        <translation>Экспортировано файлов: %s, в %s</translation>
    </message>
    <message>
        <source>Saved %s</source>
        <translation>Сохранён %s</translation>
    </message>
    <message>
        <source>Built in %s s</source>
        <translation>Построено за %s с</translation>
    </message>
    <message>
        <source>The batch exported %s files</source>
        <translation>Пакет экспортировал файлов: %s</translation>
    </message>
    <message>
        <source>The clues of &quot;%s&quot; print at %s pt (%s pt in half cells) on %s, below 6 pt (5 pt in half cells): choose a larger page or &quot;auto&quot;.</source>
        <translation>Подсказки «%s» печатаются кеглем %s пт (%s пт в половинах клеток) на листе %s, меньше 6 пт (5 пт в половинах): выберите лист больше или «auto».</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is not a Wordloom word history: it is left as it is and no word is recorded in it.</source>
        <translation>Файл «%s» — не история слов Wordloom: он оставлен как есть, и слова в него не записаны.</translation>
    </message>
    <message>
        <source>The word history &quot;%s&quot; is damaged at line %s: it is left as it is and no word is recorded in it.</source>
        <translation>История слов «%s» повреждена в строке %s: она оставлена как есть, и слова в неё не записаны.</translation>
    </message>
    <message>
        <source>Cannot lock the word history through &quot;%s&quot;: %s</source>
        <translation>Не удаётся заблокировать историю слов через «%s»: %s</translation>
    </message>
    <message>
        <source>%s No word of the history is left out of this puzzle.</source>
        <translation>%s Слова из истории в этом кроссворде не исключены.</translation>
    </message>
    <message>
        <source>The image word &quot;%s&quot; is left out of the puzzles: %s</source>
        <translation>Слово с рисунком «%s» не войдёт в сканворды: %s</translation>
    </message>
    <message>
        <source>The vocabulary is too small for a %s x %s grid: the grid needs at least %s different words within the limits, the vocabulary has %s (fewest of %s letters). Use a larger vocabulary, a smaller grid or a longer longest word.</source>
        <translation>Словарь слишком мал для сетки %s x %s: сетке нужно не меньше %s разных слов в пределах ограничений, в словаре их %s (меньше всего слов из %s букв). Возьмите словарь побольше, сетку поменьше или увеличьте наибольшую длину слова.</translation>
    </message>
    <message>
        <source>The search gave up within its budget: %s fills of %s layouts found no way to fill the grid with the vocabulary&apos;s words. Build again (each build tries a new puzzle), or lower the crossings, raise the quantity of words of sizes 2 and 3 or use a larger vocabulary.</source>
        <translation>Поиск исчерпал свой бюджет: %s заполнений %s раскладок не нашли способа заполнить сетку словами словаря. Постройте ещё раз (каждое построение пробует новый сканворд), уменьшите число пересечений, увеличьте количество слов из 2 и 3 букв или возьмите словарь побольше.</translation>
    </message>
    <message>
        <source>The grid size %s x %s is outside what its fill mode builds (4 to 40 cells a side; in magazine mode up to 60 x 40 or 40 x 60): the grid is %s x %s.</source>
        <translation>Размер сетки %s x %s вне пределов её режима заполнения (от 4 до 40 клеток по стороне; в журнальном режиме до 60 x 40 или 40 x 60): сетка будет %s x %s.</translation>
    </message>
    <message>
        <source>The theme word &quot;%s&quot; does not stand in the puzzle: %s</source>
        <translation>Тематическое слово «%s» не стоит в сканворде: %s</translation>
    </message>
    <message>
        <source>the vocabulary has no checked entry of it.</source>
        <translation>в словаре нет отмеченной статьи с ним.</translation>
    </message>
    <message>
        <source>it is longer than the longest word (%s letters).</source>
        <translation>оно длиннее самого длинного слова (%s букв).</translation>
    </message>
    <message>
        <source>theme words stand in magazine puzzles only.</source>
        <translation>тематические слова ставятся только в журнальные сканворды.</translation>
    </message>
    <message>
        <source>no layout with it could be filled.</source>
        <translation>ни одну сетку с ним не удалось заполнить.</translation>
    </message>
    <message>
        <source>The puzzle holds %s of the %s picture blocks asked for: %s</source>
        <translation>В сканворде %s из %s заказанных рисунков: %s</translation>
    </message>
    <message>
        <source>the layouts had no room for the blocks of %s.</source>
        <translation>в сетках не нашлось места для рисунков %s.</translation>
    </message>
    <message>
        <source>no layout with them could be filled.</source>
        <translation>ни одну сетку с ними не удалось заполнить.</translation>
    </message>
    <message>
        <source>the layouts had no place of its %s letters, nor room to make one.</source>
        <translation>в сетках не было места из %s букв и не удалось его сделать.</translation>
    </message>
</context>
<context>
    <name>QtText</name>
    <message>
        <source>The character «%1» (U+%2) cannot be stored: the program keeps its text in the Windows-1251 (Cyrillic) code page, which has no such character.</source>
        <translation>Символ «%1» (U+%2) не может быть сохранён: программа хранит текст в кодовой странице Windows-1251 (кириллица), в которой такого символа нет.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>TQtShellUi</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Wordloom scanword composer</source>
        <translation>Wordloom — составитель сканвордов</translation>
    </message>
</context>
<context>
    <name>TfmCDRVer</name>
    <message>
        <source>Choose version</source>
        <translation>Выбор версии</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>CorelDraw version:</source>
        <translation>Версия CorelDraw:</translation>
    </message>
</context>
<context>
    <name>TfmEditWord</name>
    <message>
        <source>Word:</source>
        <translation>Слово:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Определение:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Изменить слово</translation>
    </message>
    <message>
        <source>Delete word</source>
        <translation>Удалить слово</translation>
    </message>
</context>
<context>
    <name>TfmFormat</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Средне-серый</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Typeset (hyphenated, shrunk to fit)</source>
        <translation>Вёрстка (с переносами, с уменьшением шрифта)</translation>
    </message>
    <message>
        <source>Classic wrap</source>
        <translation>Простой перенос</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Riddles</source>
        <translation>Определения</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Вёрстка:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Клетки</translation>
    </message>
    <message>
        <source>Riddle fill:</source>
        <translation>Заливка определений:</translation>
    </message>
    <message>
        <source>Answer fill:</source>
        <translation>Заливка ответов:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Riddle outline:</source>
        <translation>Контур определений:</translation>
    </message>
    <message>
        <source>Answer outline:</source>
        <translation>Контур ответов:</translation>
    </message>
    <message>
        <source>Arrows:</source>
        <translation>Стрелки:</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
</context>
<context>
    <name>TfmPB</name>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Prepare...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>Индексирование...</translation>
    </message>
</context>
<context>
    <name>TfmPic</name>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
</context>
<context>
    <name>TfmSource</name>
    <message>
        <source>Project source</source>
        <translation>Исходный текст проекта</translation>
    </message>
</context>
<context>
    <name>TfmView</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>TfmVoc</name>
    <message>
        <source>Vocabulary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Изменить слово</translation>
    </message>
    <message>
        <source>Delete word</source>
        <translation>Удалить слово</translation>
    </message>
    <message>
        <source>Filter: word or clue contains</source>
        <translation>Фильтр: слово или пояснение содержит</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Букв</translation>
    </message>
</context>
<context>
    <name>TfmWizard</name>
    <message>
        <source>New scanword wizard</source>
        <translation>Мастер нового сканворда</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>Project name: </source>
        <translation>Название проекта: </translation>
    </message>
    <message>
        <source>Author&apos;s name:</source>
        <translation>Имя автора:</translation>
    </message>
    <message>
        <source>Col: %1 Row: %2</source>
        <translation>Столбец: %1 Строка: %2</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source> Symmetric filling </source>
        <translation> Симметричное заполнение </translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строк:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцов:</translation>
    </message>
    <message>
        <source>Please set size of new crossword.</source>
        <translation>Задайте размер нового сканворда.</translation>
    </message>
    <message>
        <source>You can also edit the grid by clicking on cells.

You can use symmetric filling: </source>
        <translation>Сетку можно также править, щёлкая по клеткам.

Можно использовать симметричное заполнение: </translation>
    </message>
    <message>
        <source> Type of vocabulary </source>
        <translation> Тип словаря </translation>
    </message>
    <message>
        <source>Internal (built-in)</source>
        <translation>Внутренний (встроенный)</translation>
    </message>
    <message>
        <source>External (from user&apos;s text file)</source>
        <translation>Внешний (из текстового файла пользователя)</translation>
    </message>
    <message>
        <source> Please enter path to vocabulary file for new cross-word: </source>
        <translation> Укажите путь к файлу словаря для нового сканворда: </translation>
    </message>
    <message>
        <source>Vocabulary files, UTF-8 or Windows-1251 (*.txt);;All files (*)</source>
        <translation>Файлы словарей, UTF-8 или Windows-1251 (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose &apos;file.txt&apos; with following string format: &apos;word explanation&apos;</source>
        <translation>Выберите файл «file.txt» со строками вида «слово определение»</translation>
    </message>
    <message>
        <source>The file may be UTF-8 or Windows-1251 text.</source>
        <translation>Файл может быть текстом в UTF-8 или Windows-1251.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>на</translation>
    </message>
    <message>
        <source> Words fill </source>
        <translation> Заполнение словами </translation>
    </message>
    <message>
        <source>Fast (as needed)</source>
        <translation>Быстрое (по необходимости)</translation>
    </message>
    <message>
        <source>Quality (every place)</source>
        <translation>Качественное (каждое место)</translation>
    </message>
    <message>
        <source> Memory usage </source>
        <translation> Расход памяти </translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Econom</source>
        <translation>Экономно</translation>
    </message>
    <message>
        <source> Quantity of words of sizes: </source>
        <translation> Количество слов длины: </translation>
    </message>
    <message>
        <source> Replace symbols </source>
        <translation> Замена символов </translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Maximum intersection count for a word:</source>
        <translation>Наибольшее число пересечений слова:</translation>
    </message>
    <message>
        <source>Maximum word length: </source>
        <translation>Наибольшая длина слова: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Project options</source>
        <translation>Параметры проекта</translation>
    </message>
    <message>
        <source>Attention! These options work only in a batch mode of processing of the projects.
If you do not use a batch mode, do not pay attention to parameters mentioned below.</source>
        <translation>Внимание! Эти параметры действуют только при пакетной обработке проектов.
Если вы не пользуетесь пакетной обработкой, не обращайте внимания на параметры ниже.</translation>
    </message>
    <message>
        <source> Auto Export </source>
        <translation> Автоэкспорт </translation>
    </message>
    <message>
        <source>Results count for the project</source>
        <translation>Число результатов проекта</translation>
    </message>
    <message>
        <source>Results difference for the project (%)</source>
        <translation>Различие результатов проекта (%)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Форматы</translation>
    </message>
    <message>
        <source>Magazine</source>
        <translation>Журнальное</translation>
    </message>
    <message>
        <source> Print </source>
        <translation> Печать </translation>
    </message>
    <message>
        <source>CorelDraw version for Corel Script format (.csc)</source>
        <translation>Версия CorelDraw для формата Corel Script (.csc)</translation>
    </message>
    <message>
        <source>Detected from the lines</source>
        <translation>Определить по строкам</translation>
    </message>
    <message>
        <source>word explanation</source>
        <translation>слово пояснение</translation>
    </message>
    <message>
        <source>WORD - explanation</source>
        <translation>СЛОВО - пояснение</translation>
    </message>
    <message>
        <source>word: explanation</source>
        <translation>слово: пояснение</translation>
    </message>
    <message>
        <source>word&lt;TAB&gt;explanation</source>
        <translation>слово&lt;TAB&gt;пояснение</translation>
    </message>
    <message>
        <source>CSV with a header line</source>
        <translation>CSV со строкой заголовка</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Leave out words scored below (1 keeps all):</source>
        <translation>Не брать слова с оценкой ниже (1 — брать все):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>results</source>
        <translation>результатов</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>Word history file:</source>
        <translation>Файл истории слов:</translation>
    </message>
    <message>
        <source>leaves out the words of the last</source>
        <translation>исключает слова последних</translation>
    </message>
    <message>
        <source>Theme words file (they stand in every magazine puzzle):</source>
        <translation>Файл тематических слов (они стоят в каждом журнальном сканворде):</translation>
    </message>
</context>
<context>
    <name>wl::TFolderField</name>
    <message>
        <source>Choose a folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Create it?</source>
        <translation>Создать её?</translation>
    </message>
</context>
<context>
    <name>wl::TPrintOptions</name>
    <message>
        <source>Key (letters shown)</source>
        <translation>Ответ (буквы видны)</translation>
    </message>
    <message>
        <source>Puzzle (letter cells empty)</source>
        <translation>Задание (клетки пустые)</translation>
    </message>
    <message>
        <source>Puzzle and key</source>
        <translation>Задание и ответ</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>По размеру рисунка</translation>
    </message>
    <message>
        <source>Auto (A4, A3, A2)</source>
        <translation>Авто (A4, A3, A2)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Key on a page of its own</source>
        <translation>Ответ на отдельной странице</translation>
    </message>
    <message>
        <source>Key smaller, under the puzzle</source>
        <translation>Ответ мельче, под заданием</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Вариант</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>Страница PDF</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>In PDF, SVG and the web page</source>
        <translation>В PDF, SVG и на веб-странице</translation>
    </message>
    <message>
        <source>In every picture</source>
        <translation>Во всех рисунках</translation>
    </message>
    <message>
        <source>Shade clue cells</source>
        <translation>Тонировать вопросы</translation>
    </message>
    <message>
        <source>As the look</source>
        <translation>Как в оформлении</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Узкий</translation>
    </message>
    <message>
        <source>The face of the clues in PDF and SVG</source>
        <translation>Шрифт вопросов в PDF и SVG</translation>
    </message>
    <message>
        <source>Clue face</source>
        <translation>Шрифт вопросов</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ответ</translation>
    </message>
</context>
<context>
    <name>wl::TfmBatch</name>
    <message>
        <source>Batch</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source> Stop after </source>
        <translation> Остановка после </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Every project</source>
        <translation>Каждого проекта</translation>
    </message>
    <message>
        <source>Every crossword</source>
        <translation>Каждого сканворда</translation>
    </message>
    <message>
        <source>No word twice in the batch</source>
        <translation>Без повторов слов в пакете</translation>
    </message>
    <message>
        <source>A word used in any earlier result of the batch is left out of the later ones</source>
        <translation>Слово из любого прежнего результата пакета не входит в последующие</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Double-click a file to open it</source>
        <translation>Двойной щелчок открывает файл</translation>
    </message>
</context>
</TS>
