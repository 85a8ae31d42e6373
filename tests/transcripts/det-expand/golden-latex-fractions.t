# The golden LaTeX of det-expand in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex det-expand
stdin:
2,0,1
1,3,2
1,1,1
по столбцу 2
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Определитель разложением}
\[
\left(\begin{array}{rrr}
2 & 0 & 1 \\
1 & 3 & 2 \\
1 & 1 & 1
\end{array}\right)
\]
\noindent по столбцу 2\par
\medskip

\[
\left|\begin{array}{rrr}
2 & 0 & 1 \\
1 & 3 & 2 \\
1 & 1 & 1
\end{array}\right|
\]
\textbf{Разложение по столбцу 2:}

\[ \Delta =3\cdot {A}_{22}+1\cdot {A}_{32} \]
\[ {A}_{22}={\left(-1\right)}^{2+2}\cdot {M}_{22}={\renewcommand{\arraystretch}{1.4}\left|\begin{array}{rr}2 & 1 \\ 1 & 1\end{array}\right|}=2\cdot 1-1\cdot 1=1 \]
\par{\raggedright\hangindent=2\mathindent\hangafter=1\noindent\hspace*{\mathindent}\(\displaystyle {A}_{32}={\left(-1\right)}^{3+2}\cdot {M}_{32}=-{\renewcommand{\arraystretch}{1.4}\left|\begin{array}{rr}2 & 1 \\ 1 & 2\end{array}\right|}=-\left(2\cdot 2-1\cdot 1\right)=-3\)\par}
\[ \Delta =3\cdot 1+1\cdot \left(-3\right)=0 \]
\end{document}
stderr:
status: 0
