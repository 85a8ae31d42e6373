# A directory named as the entry file is refused like an unreadable file, not read as an empty entry.
args: det .
stdin:
1,2
3,4
stdout:
stderr:
tavrix-cli: не удаётся прочитать «.»: это каталог
status: 2
