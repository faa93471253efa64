<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>orvane::FrontPanel</name>
    <message>
        <source>No band yet: Band &gt; New creates one</source>
        <translation>Noch kein Band: Band &gt; Neu legt eines an</translation>
    </message>
</context>
</TS>
